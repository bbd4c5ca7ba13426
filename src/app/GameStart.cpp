#include "GameStart.h"

#include "content/Content.h"
#include "content/GameScene.h"
#include "data/GameData.h"
#include "host/Platform.h"

namespace flipcase {

namespace {

void StartWithContent(platform::Engine& engine, std::shared_ptr<platform::KeyValueStore> store, std::shared_ptr<Host> host) {
  engine.scenes().Register(GameSceneDefinition());
  GameData::Instance().SetStore(std::move(store));
  Platform::SetHost(std::move(host));
  engine.scenes().LoadNow(kGameSceneBuildIndex);
}

}  // namespace

void StartGame(platform::Engine& engine, std::shared_ptr<platform::KeyValueStore> store, std::shared_ptr<Host> host) {
  RegisterContent(engine.resources());
  StartWithContent(engine, std::move(store), std::move(host));
}

void StartGame(platform::Engine& engine, platform::Resources content, std::shared_ptr<platform::KeyValueStore> store,
               std::shared_ptr<Host> host) {
  engine.resources() = std::move(content);
  StartWithContent(engine, std::move(store), std::move(host));
}

}  // namespace flipcase
