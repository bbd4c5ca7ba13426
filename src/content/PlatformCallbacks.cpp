// The game's answers to the host's callbacks: the reward of a watched video, and interstitials.
#include "content/PlatformCallbacks.h"

#include <string>

#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "engine/core/Log.h"
#include "screens/UIManager.h"
#include "screens/Widgets.h"

namespace {

// Pays the request a watched video answers, once, and only while the screen that asked still waits
// for it: a late or repeated callback, or one kept from a skipped video whose screen has moved on,
// is logged and pays nothing.
void PayVideo(const VideoRequest& request) {
  if (!screens::WaitsForVideo(request)) {
    engine::Log::Info(request.id == 0 ? std::string("video ads callback: no video was asked for; nothing paid")
                                      : "video ads callback: request " + std::to_string(request.id) + " (purpose " +
                                            std::to_string(VideoPurposeNumber(request.purpose)) + ", level index " +
                                            std::to_string(request.level) + ") is no longer offered; nothing paid");
    return;
  }
  FlurryManager& flurry = FlurryManager::Instance();
  UIManager& manager = *UIManager::Instance();  // the screen that waits is one of its screens
  switch (request.purpose) {
    case VideoPurpose::SkipLevel: {
      const int level = GameData::Instance().getLevelNum();
      if (level < kLevelsWithUndoEvents) flurry.Log(FlurryManager::VIEWS, "Ads_skip_level", FlurryManager::LevelValue(level));
      manager.NextLevel();
      flurry.Log(FlurryManager::VIEWS, "Ads_skip", "Ads_skip");
      break;
    }
    case VideoPurpose::MultiplyReward:
      manager.completeRoot->CliamReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_multiply", "Ads_multiply");
      break;
    case VideoPurpose::HandbookCoins:
      manager.handbookRoot->VideoReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_extra_gem", "Ads_extra_gem");
      break;
    case VideoPurpose::ExtraUnlock:
      if (HandbookRoot* handbook = manager.handbookRoot.Get()) handbook->GetDraw();
      flurry.Log(FlurryManager::VIEWS, "Ads_extra_lottery", "Ads_extra_lottery");
      break;
    case VideoPurpose::None:
      break;
  }
}

void CloseInterstitial() {
  if (GameManager* board = GameManager::Instance()) board->ResetInterstitial();
}

void LoadInterstitial() {
  if (GameManager* board = GameManager::Instance()) board->InterstitialLoaded();
}

}  // namespace

// The order matters: the last two have the same signature, so swapping them would still compile
// but would exchange the closed and loaded answers.
Platform::Answers GameAnswers() { return {PayVideo, CloseInterstitial, LoadInterstitial}; }
