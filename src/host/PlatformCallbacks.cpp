// The host bridge's callbacks: readiness, the reward of a watched video, and interstitials.
#include <string>

#include "board/GameManager.h"
#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "host/Platform.h"
#include "engine/core/Log.h"
#include "screens/UIManager.h"

void Platform::VideoAdsReadyCallBack(std::string_view adsType) {
  engine::Log::Info("Platform VideoAdsReadyCallBack " + std::string(adsType));
}

// Pays by purpose, then clears it and logs the success event whatever the purpose was. With
// purpose 2, for example, the handbook's VideoReward() runs, "Ads_extra_gem" is logged, the
// purpose becomes -1 and the success event follows.
void Platform::VideoAdsClosedCallBack(std::string_view adsType) {
  engine::Log::Info("video ads callback : " + std::string(adsType) + "  " + std::to_string(VideoAdsType));
  FlurryManager& flurry = FlurryManager::Instance();
  UIManager* screens = UIManager::Instance();
  switch (VideoAdsType) {
    case 0: {
      const int level = GameData::Instance().getLevelNum();
      // Only indices below 100 are logged by level, so the last such value is "level_100", for
      // index 99. The index is read before NextLevel() so that the event names the level being
      // skipped.
      if (level < 100) flurry.Log(FlurryManager::VIEWS, "Ads_skip_level", FlurryManager::LevelValue(level));
      if (screens != nullptr) screens->NextLevel();
      flurry.Log(FlurryManager::VIEWS, "Ads_skip", "Ads_skip");
      break;
    }
    case 1:
      // Without the screens or this root no reward is paid, yet the event below is still logged;
      // the handbook cases work the same way.
      if (CompleteRoot* complete = screens != nullptr ? screens->completeRoot.Get() : nullptr) complete->CliamReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_multiply", "Ads_multiply");
      break;
    case 2:
      if (HandbookRoot* handbook = screens != nullptr ? screens->handbookRoot.Get() : nullptr) handbook->VideoReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_extra_gem", "Ads_extra_gem");
      break;
    case 3:
      if (HandbookRoot* handbook = screens != nullptr ? screens->handbookRoot.Get() : nullptr) handbook->GetDraw();
      flurry.Log(FlurryManager::VIEWS, "Ads_extra_lottery", "Ads_extra_lottery");
      break;
    // Reached with -1, when no video was pending, and with an unknown purpose: nothing is paid.
    default:
      break;
  }
  // Cleared after the switch, so a second closed callback falls to the default case and pays
  // nothing.
  VideoAdsType = -1;
  flurry.Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_awardvideo", "Ads_show_success_awardvideo");
}

void Platform::VideoAdsSkippedCallBack(std::string_view adsType) {
  engine::Log::Info("Platform VideoAdsSkippedCallBack " + std::string(adsType) + "  " + std::to_string(VideoAdsType));
}

void Platform::InterstitialClosedCallBack(std::string_view) {
  // With no board there is no pacing to reset, but the event is logged all the same.
  if (GameManager* board = GameManager::Instance()) board->ResetInterstitial();
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial",
                                "Ads_show_success_interstitial");
}

void Platform::InterstitialLoadedCallBack(std::string_view) {
  if (GameManager* board = GameManager::Instance()) board->interstitialIsReady = true;
}
