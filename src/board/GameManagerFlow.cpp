// The flow of play around the moves: the move record, undo and retry, the HUD's buttons, the
// complete state, the next level, the scene reload and the pacing of interstitials.
#include "board/GameManager.h"
#include "board/LevelEvents.h"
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

void GameManager::TouchRecord(TouchArea* touchArea) { level.touchRecordList.emplace_back(touchArea); }

void GameManager::UpdateButton() {
  if (motion.isGuidePutBack) return;
  const bool deadLock = TestDeadLock();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(!deadLock, TestAlone());
    hud->UpdateResetButton(deadLock);
  }
  JudgeLost();
}

void GameManager::Complete(TouchArea* touchArea) {
  level.finishArea = touchArea;
  level.isGameComplete = true;
  // Won from this moment: the level and its reward are kept until the player moves on.
  GameData::Instance().setWonLevel(level.level_num, DrawLevelReward());
}

void GameManager::UnDo(bool isGuide) {
  if (level.isGameComplete || level.isRestoring || (motion.isGuidePutBack && !isGuide)) return;
  if (!level.touchRecordList.empty()) {
    const engine::Ref<TouchArea> latest = level.touchRecordList.back();
    level.touchRecordList.pop_back();
    if (TouchArea* tile = latest.Get()) tile->PutBack(false, isGuide, false);
  }
  if (!isGuide) DropHintAndNotice();
  if (GameRoot* hud = Hud()) hud->UpdateUndoButton(!level.touchRecordList.empty(), TestAlone());
  if (!isGuide && level.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_undo_", level.level_num);
}

void GameManager::Retry() {
  if (level.isGameComplete || level.isRestoring || motion.isGuidePutBack) return;
  InterstitialCheck(true);
  DropHintAndNotice();
  // A new attempt: a lost board it meets is told again.
  hints.noticedLost.clear();
  if (!level.touchRecordList.empty()) {
    level.isRestoring = true;
    if (IsTutorialLevel(level.level_num)) ResetGuide();
  }
  while (!level.touchRecordList.empty()) {
    const engine::Ref<TouchArea> tile = level.touchRecordList.back();
    level.touchRecordList.pop_back();
    if (motion.putBackDelagateList.empty() && tile) tile->PutBack(true, false, true);
    motion.putBackDelagateList.emplace_back([tile](bool isRetry, bool isGuide, bool isRetryFirst) {
      if (TouchArea* live = tile.Get()) live->PutBack(isRetry, isGuide, isRetryFirst);
    });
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
  level.touchRecordList.clear();
  if (GameRoot* hud = Hud()) {
    hud->UpdateUndoButton(false, false);
    hud->UpdateResetButton(false);
  }
  // The level index, the won level cleared and the next level's first entry are saved together.
  const engine::KeyValueStore::WriteGroup writes(GameData::Instance().store());
  level.oldTouchAreaList = level.touchAreaList;
  for (const engine::Ref<TouchArea>& old : level.oldTouchAreaList) {
    if (TouchArea* tile = old.Get()) tile->takesInput = false;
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

BoardState GameManager::BoardNow() const {
  BoardState board;
  board.tutorial = IsTutorialLevel(level.level_num);
  for (const engine::Ref<TouchArea>& tile : level.touchAreaList) {
    if (!tile) continue;
    const std::uint32_t cell = 1u << tile->Cell();
    board.tiles |= cell;
    if (tile->IsSuitcase()) board.suitcases |= cell;
    if (!tile->IsEmpty()) board.nonEmpty |= cell;
  }
  return board;
}

bool GameManager::TestDeadLock() const { return !level.isGameComplete && IsStuck(BoardNow()); }

bool GameManager::TestAlone() const {
  // Once the suitcase is packed nothing is left to collect, so the undo control must not call for
  // attention (the emptied suitcase tile would otherwise count as a half given away).
  return !level.isGameComplete && IsBrokenUp(BoardNow());
}
