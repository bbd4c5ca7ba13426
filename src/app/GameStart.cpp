#include "GameStart.h"

#include "content/Content.h"
#include "content/GameScene.h"
#include "data/GameData.h"
#include "host/Platform.h"

namespace flipcase {

namespace {

void StartWithContent(engine::Engine& engine, std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host) {
  engine.scenes().Register(GameSceneDefinition());
  GameData::Instance().SetStore(std::move(store));
  Platform::SetHost(std::move(host));
  engine.scenes().LoadNow(kGameSceneBuildIndex);
}

}  // namespace

void StartGame(engine::Engine& engine, std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host) {
  RegisterContent(engine.resources());
  StartWithContent(engine, std::move(store), std::move(host));
}

void StartGame(engine::Engine& engine, engine::Resources content, std::shared_ptr<engine::KeyValueStore> store,
               std::shared_ptr<Host> host) {
  engine.resources() = std::move(content);
  StartWithContent(engine, std::move(store), std::move(host));
}

}  // namespace flipcase
