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
  if (pacing.interstitialIsReady) pacing.game_time += engine::Engine::Current().time().unscaledDeltaTime();
}

void GameManager::UpdateButton() {
  if (motion.isGuidePutBack) return;
  const bool deadLock = TestDeadLock();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(!deadLock, TestAlone());
    hud->UpdateResetButton(deadLock);
  }
}

void GameManager::Complete(TouchArea* touchArea) {
  level.finishArea = touchArea;
  level.isGameComplete = true;
  // Won from this moment: the level and its reward are kept until the player moves on.
  GameData::Instance().setWonLevel(level.level_num, DrawLevelReward());
}

void GameManager::UnDo(bool isGuide) {
  if (level.isGameComplete || level.isRestoring || (motion.isGuidePutBack && !isGuide)) return;
  if (!level.history.empty()) {
    touch_area_parts::CompleteRunning(motion.stackUpFlipSeq, true);
    MoveStep latest = std::move(level.history.back());
    level.history.pop_back();
    PutBack(latest, false, isGuide);
  }
  if (!isGuide) DropHintAndNotice();
  if (GameRoot* hud = Hud()) hud->UpdateUndoButton(!level.history.empty(), TestAlone());
  if (!isGuide && level.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_undo_", level.level_num);
}

void GameManager::Retry() {
  if (level.isGameComplete || level.isRestoring || motion.isGuidePutBack) return;
  InterstitialCheck(true);
  DropHintAndNotice();
  // A new attempt: a lost board it meets is told again.
  hints.noticedLost.clear();
  if (!level.history.empty()) {
    level.isRestoring = true;
    if (IsTutorialLevel(level.level_num)) ResetGuide();
    // Every move goes back, newest first, one flip after another; the record is empty at once.
    touch_area_parts::CompleteRunning(motion.stackUpFlipSeq, true);
    motion.putBackList = std::move(level.history);
    level.history.clear();
    MoveStep latest = std::move(motion.putBackList.back());
    motion.putBackList.pop_back();
    PutBack(latest, true, false);
  }
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(false, false);
    hud->UpdateResetButton(false);
  }
  if (level.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_retry_", level.level_num);
}

void GameManager::Press() {
  if (!engine::Input::Current().pointerWentDown() || !level.isGameComplete) return;
  if (TouchArea* packed = level.finishArea.Get()) packed->TouchToClose();
}

void GameManager::Reset() { engine::Engine::Current().scenes().Load("GameScene"); }

void GameManager::NextLevel() {
  pacing.interstitialIsReady = Platform::hasInterstitialAdsReady();
  if (level.level_num < kLevelsWithPlayEvents) LogLevelEvent("level_win_", level.level_num);
  level.history.clear();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(false, false);
    hud->UpdateResetButton(false);
  }
  // The level index, the won level cleared and the next level's first entry are saved together.
  const engine::KeyValueStore::WriteGroup writes(GameData::Instance().store());
  level.oldTouchAreaList = level.touchAreaList;
  level.oldBoard = level.board;
  for (const engine::Ref<TouchArea>& old : level.oldTouchAreaList) {
    if (TouchArea* tile = old.Get()) tile->Leave();
  }
  level.isGameComplete = false;
  GameData& data = GameData::Instance();
  data.addLevelNum();
  // Advanced first, cleared after: a kill in between leaves a won level that is no longer the
  // current one, which the next start ignores.
  data.clearWonLevel();
  level.level_num = data.getLevelNum();
  // A level that offers the rating prompt skips the check and its count; a tutorial level counts
  // but shows none.
  if (!OffersRating(level.level_num)) InterstitialCheck(!IsTutorialLevel(level.level_num));
  initLevel(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(ResourceManager::Instance().sound_next);
}

void GameManager::FinishWonLevel() {
  GameData& data = GameData::Instance();
  const int won = data.getLevelNum();
  if (data.getWonLevel() != won) return;
  const engine::KeyValueStore::WriteGroup writes(data.store());
  if (won < kLevelsWithPlayEvents) LogLevelEvent("level_win_", won);
  data.addCoinNum(data.getWonReward());
  data.addLevelNum();
  data.clearWonLevel();
}

void GameManager::InterstitialCheck(bool levelAllows) {
  if (pacing.interstitialIsReady) ++pacing.game_interrupt;
  if ((pacing.game_interrupt > kInterstitialInterruptions || pacing.game_time >= kInterstitialPlaySeconds) &&
      levelAllows) {
    if (UIManager* screens = UIManager::Instance()) {
      if (AdRoot* overlay = screens->adRoot.Get()) overlay->gameObject().SetActive(true);
    }
    Platform::ShowAdsInterstitial();
  }
}

void GameManager::ResetInterstitial() {
  pacing.game_time = 0.0f;
  pacing.game_interrupt = 0;
  pacing.interstitialIsReady = Platform::hasInterstitialAdsReady();
}

bool GameManager::TestDeadLock() const { return !level.isGameComplete && IsStuck(level.board.State()); }

bool GameManager::TestAlone() const {
  // Once the suitcase is packed nothing is left to collect, so the undo control must not call for
  // attention (the emptied suitcase tile would otherwise count as a half given away).
  return !level.isGameComplete && IsBrokenUp(level.board.State());
}
