// The flow of play around the moves: undo and retry, the HUD's buttons, the complete state, the
// next level, the scene reload and the pacing of interstitials.
#include <utility>

#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "board/TouchAreaParts.h"
#include "data/GameData.h"
#include "data/LevelReward.h"
#include "rules/ProgressSchedule.h"
#include "host/Platform.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "presentation/AudioManager.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace {

// Seconds of play, while an interstitial is ready, after which the next interruption shows one.
constexpr float kInterstitialPlaySeconds = 30.0f;
// Interruptions after which the next one shows an interstitial.
constexpr int kInterstitialInterruptions = 3;

}  // namespace

GameRoot* GameManager::Hud() {
  UIManager* screens = UIManager::Instance();
  return screens != nullptr ? screens->gameRoot.Get() : nullptr;
}

void GameManager::OnUpdate() {
  if (pacing_.interstitialIsReady) pacing_.game_time += engine::Engine::Current().time().unscaledDeltaTime();
  RedrawGuideForMotion();
  ReframeForScreen();
}

void GameManager::UpdateButton() {
  if (motion_.isGuidePutBack) return;
  const bool deadLock = TestDeadLock();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(!deadLock, TestAlone());
    hud->UpdateResetButton(deadLock);
  }
}

void GameManager::Complete(TouchArea* touchArea) {
  level_.finishArea = touchArea;
  level_.isGameComplete = true;
  // Won from this moment: the level and its reward are kept until the player moves on.
  GameData::Instance().setWonLevel(level_.level_num, DrawLevelReward());
}

void GameManager::UnDo(bool isGuide) {
  if (level_.isGameComplete || level_.isRestoring || (motion_.isGuidePutBack && !isGuide)) return;
  if (!level_.history.empty()) {
    touch_area_parts::CompleteRunning(motion_.stackUpFlipSeq, true);
    MoveStep latest = std::move(level_.history.back());
    level_.history.pop_back();
    PutBack(latest, false, isGuide);
  }
  if (!isGuide) DropHintAndNotice();
  if (GameRoot* hud = Hud()) hud->UpdateUndoButton(!level_.history.empty(), TestAlone());
  if (!isGuide && level_.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_undo_", level_.level_num);
}

void GameManager::Retry() {
  if (level_.isGameComplete || level_.isRestoring || motion_.isGuidePutBack) return;
  InterstitialCheck(true);
  DropHintAndNotice();
  // A new attempt: a lost board it meets is told again.
  hints_.noticedLost.clear();
  if (!level_.history.empty()) {
    level_.isRestoring = true;
    if (IsTutorialLevel(level_.level_num)) ResetGuide();
    // Every move goes back, newest first, one flip after another; the record is empty at once.
    touch_area_parts::CompleteRunning(motion_.stackUpFlipSeq, true);
    motion_.putBackList = std::move(level_.history);
    level_.history.clear();
    MoveStep latest = std::move(motion_.putBackList.back());
    motion_.putBackList.pop_back();
    PutBack(latest, true, false);
  }
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(false, false);
    hud->UpdateResetButton(false);
  }
  if (level_.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_retry_", level_.level_num);
}

void GameManager::Press() {
  if (engine::Input::Current().pointerWentDown()) PressToClose();
}

void GameManager::PressToClose() {
  if (!level_.isGameComplete) return;
  if (TouchArea* packed = level_.finishArea.Get()) packed->TouchToClose();
}

void GameManager::Reset() { engine::Engine::Current().scenes().Load("GameScene"); }

void GameManager::NextLevel() {
  pacing_.interstitialIsReady = Platform::hasInterstitialAdsReady();
  if (level_.level_num < kLevelsWithPlayEvents) LogLevelEvent("level_win_", level_.level_num);
  level_.history.clear();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(false, false);
    hud->UpdateResetButton(false);
  }
  // The level index, the won level cleared and the next level's first entry are saved together.
  const engine::KeyValueStore::WriteGroup writes(GameData::Instance().store());
  level_.oldTouchAreaList = level_.touchAreaList;
  level_.oldBoard = level_.board;
  for (const engine::Ref<TouchArea>& old : level_.oldTouchAreaList) {
    if (TouchArea* tile = old.Get()) tile->Leave();
  }
  level_.isGameComplete = false;
  GameData& data = GameData::Instance();
  data.addLevelNum();
  // Advanced first, cleared after: a kill in between leaves a won level that is no longer the
  // current one, which the next start ignores.
  data.clearWonLevel();
  level_.level_num = data.getLevelNum();
  // A level that offers the rating prompt skips the check and its count; a tutorial level counts
  // but shows none.
  if (!OffersRating(level_.level_num)) InterstitialCheck(!IsTutorialLevel(level_.level_num));
  initLevel(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(ResourceManager::Instance().sound_next);
}

void GameManager::FinishWonLevel() {
  GameData& data = GameData::Instance();
  const int won = data.getLevelNum();
  if (data.getWonLevel() != won) return;
  const engine::KeyValueStore::WriteGroup writes(data.store());
  if (won < kLevelsWithPlayEvents) LogLevelEvent("level_win_", won);
  // As the complete screen's continue would: the multiplier table's step, the reward, the advance.
  if (OffersMultipliedReward(won)) data.addMultipleTimes();
  data.addCoinNum(data.getWonReward());
  data.addLevelNum();
  data.clearWonLevel();
}

void GameManager::InterstitialCheck(bool levelAllows) {
  if (pacing_.interstitialIsReady) ++pacing_.game_interrupt;
  if ((pacing_.game_interrupt > kInterstitialInterruptions || pacing_.game_time >= kInterstitialPlaySeconds) &&
      levelAllows) {
    if (UIManager* screens = UIManager::Instance()) {
      if (AdRoot* overlay = screens->adRoot.Get()) overlay->gameObject().SetActive(true);
    }
    Platform::ShowAdsInterstitial();
  }
}

void GameManager::ResetInterstitial() {
  pacing_.game_time = 0.0f;
  pacing_.game_interrupt = 0;
  pacing_.interstitialIsReady = Platform::hasInterstitialAdsReady();
}

bool GameManager::TestDeadLock() const { return !level_.isGameComplete && IsStuck(level_.board.State()); }

bool GameManager::TestAlone() const {
  // Once the suitcase is packed nothing is left to collect, so the undo control must not call for
  // attention (the emptied suitcase tile would otherwise count as a half given away).
  return !level_.isGameComplete && IsBrokenUp(level_.board.State());
}
