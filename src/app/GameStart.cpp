#include "GameStart.h"

#include "content/Content.h"
#include "content/GameScene.h"
#include "data/GameData.h"
#include "host/Platform.h"

namespace flipcase {

void StartGame(platform::Engine& engine, std::shared_ptr<platform::KeyValueStore> store, std::shared_ptr<Host> host) {
  RegisterContent(engine.resources());
  engine.scenes().Register(GameSceneDefinition());
  GameData::Instance().SetStore(std::move(store));
  Platform::SetHost(std::move(host));
  engine.scenes().LoadNow(kGameSceneBuildIndex);
}

}  // namespace flipcase
