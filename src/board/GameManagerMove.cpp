// The one way in for a move, and the moves and put-backs on the board value: each changes the
// value at once through the rules and then shows the change on the tiles.
#include <algorithm>
#include <utility>

#include "board/GameManager.h"
#include "board/TouchAreaParts.h"
#include "presentation/AnimationValue.h"
#include "presentation/DeviceGrade.h"
#include "presentation/ResourceManager.h"
#include "rules/ProgressSchedule.h"
#include "screens/UIManager.h"

namespace {

// How much faster than a move's flip a retry's put-backs flip.
constexpr float kRetryFlipFactor = 0.6f;

}  // namespace

MoveReply GameManager::TryMove(int cell, Direction direction) {
  if (level_.isSlidingIn) return {MoveHeld::SlidingIn};
  if (level_.isGameComplete) return {MoveHeld::Complete};
  if (level_.isRestoring) return {MoveHeld::Restoring};
  const BoardMove move{cell, direction};
  MoveResult result = Apply(level_.board, move);
  if (result.outcome == MoveOutcome::Refused && result.refusal != MoveRefusal::Tutorial) {
    // A swipe toward the border or an emptied tile wobbles; one of an emptied tile does nothing.
    TouchArea* tile = TileAt(cell);
    if (tile != nullptr && result.refusal != MoveRefusal::NoStack) {
      tile->Swing(direction);
      touch_area_parts::PlaySound(ResourceManager::Instance().sound_shake);
    }
    return {MoveHeld::None, result.outcome, result.refusal};
  }
  if (motion_.isGuidePutBack) return {MoveHeld::TakingBack};
  const MoveReply reply{MoveHeld::None, result.outcome, result.refusal};
  MakeMove(move, std::move(result));
  return reply;
}

void GameManager::FinishMoveAnimations() {
  touch_area_parts::CompleteRunning(motion_.stackUpFlipSeq, true);
  touch_area_parts::CompleteRunning(motion_.stackUpScaleSeq, false);
  touch_area_parts::CompleteRunning(motion_.stackUpEffectSeq, true);
}

void GameManager::MakeMove(BoardMove move, MoveResult result) {
  TouchArea* moving = TileAt(move.cell);
  TouchArea* receiving = TileAt(BoardState::Neighbour(move.cell, move.direction));
  if (moving == nullptr || receiving == nullptr) return;
  // The previous move's animations end first, so the scene agrees with the board before this flip.
  FinishMoveAnimations();
  level_.history.push_back({level_.board, move});
  level_.board = std::move(result.board);

  const engine::Ref<TouchArea> shown(receiving);
  TouchArea::StackAnimation animation = receiving->StackUp(
      *moving, move.direction, level_.history.back().before, level_.board, OnThisLevel([shown](GameManager& board) {
        // A move the tutorial refuses wobbles once it lies in place, and is then taken back.
        if (TouchArea* tile = shown.Get(); tile != nullptr && board.motion_.isGuidePutBack) {
          tile->SwingWrong(board.OnThisLevel([](GameManager& live) { live.UnDo(true); }));
        }
      }));
  motion_.stackUpFlipSeq = animation.flip;
  motion_.stackUpScaleSeq = animation.bump;

  switch (result.outcome) {
    case MoveOutcome::Won:
      Complete(receiving);
      if (UIManager* screens = UIManager::Instance()) screens->TapToPress();
      receiving->PlayCompletion();
      break;
    case MoveOutcome::Refused:
      motion_.isGuidePutBack = true;
      break;
    case MoveOutcome::Moved:
    case MoveOutcome::Lost:
      if (DeviceGrade::PlaysEffects()) motion_.stackUpEffectSeq = receiving->PlayStackEffect(false);
      break;
  }

  JudgeGuide();
  UpdateButton();
  if (result.outcome == MoveOutcome::Lost) NoticeLost();
  touch_area_parts::PlaySound(ResourceManager::Instance().sound_flip);
}

void GameManager::PutBack(const MoveStep& step, bool isRetry, bool isGuide) {
  TouchArea* moving = TileAt(step.move.cell);
  TouchArea* receiving = TileAt(BoardState::Neighbour(step.move.cell, step.move.direction));
  const Board before = level_.board;
  level_.board = step.before;
  if (moving == nullptr || receiving == nullptr) return;
  const AnimationValue& tuning = *AnimationValue::Instance();
  float seconds = isRetry ? tuning.flip_time * kRetryFlipFactor : tuning.flip_time;
  if (isGuide) seconds = tuning.guide_flip_time;
  motion_.stackUpFlipSeq =
      receiving->PutBack(*moving, step.move.direction, before, level_.board, seconds,
                         isGuide ? tuning.curve_guide_flip : tuning.curve_flip_rotation,
                         OnThisLevel([isRetry, isGuide](GameManager& board) { board.EndPutBack(isRetry, isGuide); }));
  touch_area_parts::PlaySound(ResourceManager::Instance().sound_flip);
}

void GameManager::EndPutBack(bool isRetry, bool isGuide) {
  if (isRetry) {
    if (motion_.putBackList.empty()) {
      setRestoring();
    } else {
      MoveStep next = std::move(motion_.putBackList.back());
      motion_.putBackList.pop_back();
      PutBack(next, true, false);
    }
  }
  if (isGuide) motion_.isGuidePutBack = false;
  // A hint left from before the undo could lead into a move the tutorial refuses; a retry judges
  // it afresh on its own.
  if (!isRetry && IsTutorialLevel(level_.level_num)) JudgeGuide();
}

std::function<void()> GameManager::OnThisLevel(std::function<void(GameManager&)> step) {
  return [board = engine::Ref<GameManager>(this), serial = level_.serial, step = std::move(step)] {
    GameManager* live = board.Get();
    if (live != nullptr && live->level_.serial == serial) step(*live);
  };
}

void GameManager::NoticeLost() {
  if (hints_.noticedLost.insert(level_.board.State().nonEmpty).second) ShowLostNotice();
}

std::vector<engine::Ref<TouchArea>> GameManager::touchRecordList() const {
  std::vector<engine::Ref<TouchArea>> record;
  for (const MoveStep& step : level_.history) record.emplace_back(TileAt(BoardState::Neighbour(step.move.cell, step.move.direction)));
  return record;
}

TouchArea* GameManager::TileAt(int cell) const {
  for (const engine::Ref<TouchArea>& tile : level_.touchAreaList) {
    if (tile && tile->Cell() == cell) return tile.Get();
  }
  return nullptr;
}

const BoardCell& GameManager::CellOf(const TouchArea& tile) const {
  return (tile.IsLeaving() ? level_.oldBoard : level_.board)[tile.Cell()];
}

TouchArea* GameManager::TileOf(const TouchArea& tile, int cell) const {
  if (!tile.IsLeaving()) return TileAt(cell);
  for (const engine::Ref<TouchArea>& old : level_.oldTouchAreaList) {
    if (old && old->Cell() == cell) return old.Get();
  }
  return nullptr;
}
