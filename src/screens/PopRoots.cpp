// The small popups' own controls: confirming the exit and the answers about rating.
#include "screens/PopRoots.h"

#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "host/Platform.h"
#include "engine/core/Engine.h"
#include "screens/UIManager.h"

namespace {

constexpr std::string_view kFirstExitKey = "First_Exit";
// Only exits below this level index count as a first exit.
constexpr int kFirstExitLevels = 100;

}  // namespace

void ExitPopRoot::Exit() {
  GameData& data = GameData::Instance();
  const int n = data.getLevelNum();
  engine::KeyValueStore& store = data.store();
  if (n < kFirstExitLevels && store.GetInt(kFirstExitKey, 0) == 0) {
    store.SetInt(kFirstExitKey, 1);
    FlurryManager::Instance().Log(FlurryManager::LEVEL, "first_level_" + FlurryManager::LevelBlock(n),
                                  FlurryManager::LevelValue(n));
  }
  engine::Engine::Current().RequestQuit();
}

void PreRatePopRoot::Rate() {
  Close();
  if (UIManager* screens = UIManager::Instance()) screens->Rate();
}

void PreRatePopRoot::Feedback() {
  Close();
  if (UIManager* screens = UIManager::Instance()) screens->Feedback();
}

void RatePopRoot::Rate() {
  GameData::Instance().setHasRate();
  Platform::Rating();
  Close();
}
