// The hint control and the notice of a lost board. Both ask the solver, which judges moves by the
// same rules the board's own moves use, about the board as it stands. Every winning line from a
// board has the same length (each move empties one tile, and the win leaves the two suitcase
// tiles), so the first line the solver finds is a shortest one; its order is fixed, so pressing
// again on the same board shows the same move.
#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "screens/UIManager.h"

bool GameManager::IsMoving() const {
  return motion_.stackUpFlipSeq.IsActive() || level_.isRestoring || motion_.isGuidePutBack || level_.isSlidingIn;
}

void GameManager::Hint() {
  GameRoot* hud = Hud();
  if (level_.isGameComplete || IsMoving()) {
    if (hud != nullptr) hud->ShakeHintButton();
    return;
  }
  if (level_.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_hint_", level_.level_num);
  const std::optional<std::vector<BoardMove>> line = WinningLine();
  if (!line) {
    ShowLostNotice();
    return;
  }
  const BoardMove first = line->front();
  if (TouchArea* tile = TileAt(first.cell)) {
    HideGuide();
    Guide(*tile, first.direction);
    tutorial_.fromHintControl = true;
  }
}

void GameManager::ShowLostNotice() {
  GameRoot* hud = Hud();
  if (hud == nullptr || hud->IsLostNoticeShown()) return;
  hud->ShowLostNotice();
  if (level_.level_num < kLevelsWithUndoEvents) LogLevelEvent("level_dead_", level_.level_num);
}

void GameManager::DropHintAndNotice() {
  if (tutorial_.fromHintControl) HideGuide();
  if (GameRoot* hud = Hud()) hud->HideLostNotice();
}

std::optional<std::vector<BoardMove>> GameManager::WinningLine() { return hints_.solver.FindWin(level_.board.State()); }
