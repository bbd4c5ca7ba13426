// The game's answers to the host's callbacks: the reward of a watched video, and interstitials.
#include "content/PlatformCallbacks.h"

#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "screens/UIManager.h"

namespace {

void PayVideo(VideoPurpose purpose) {
  FlurryManager& flurry = FlurryManager::Instance();
  UIManager* screens = UIManager::Instance();
  switch (purpose) {
    case VideoPurpose::SkipLevel: {
      const int level = GameData::Instance().getLevelNum();
      if (level < kLevelsWithUndoEvents) flurry.Log(FlurryManager::VIEWS, "Ads_skip_level", FlurryManager::LevelValue(level));
      if (screens != nullptr) screens->NextLevel();
      flurry.Log(FlurryManager::VIEWS, "Ads_skip", "Ads_skip");
      break;
    }
    case VideoPurpose::MultiplyReward:
      if (CompleteRoot* complete = screens != nullptr ? screens->completeRoot.Get() : nullptr) complete->CliamReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_multiply", "Ads_multiply");
      break;
    case VideoPurpose::HandbookCoins:
      if (HandbookRoot* handbook = screens != nullptr ? screens->handbookRoot.Get() : nullptr) handbook->VideoReward();
      flurry.Log(FlurryManager::VIEWS, "Ads_extra_gem", "Ads_extra_gem");
      break;
    case VideoPurpose::ExtraUnlock:
      if (HandbookRoot* handbook = screens != nullptr ? screens->handbookRoot.Get() : nullptr) handbook->GetDraw();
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

Platform::Answers GameAnswers() { return {PayVideo, CloseInterstitial, LoadInterstitial}; }
