// The hint control and the notice of a lost board. The hint asks the solver, which judges moves by
// the same rules the board's own moves use, for the moves that still lead to a win from the board
// as it stands, and shows the first a fingertip can press (board/Reach.h), else the one with the
// widest press. Every winning line from a board has the same length (each move empties one tile,
// and the win leaves the two suitcase tiles), so any such move begins a shortest one; the order is
// fixed, so pressing again on the same board shows the same move.
#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "board/Reach.h"
#include "engine/core/Engine.h"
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
  const std::optional<BoardMove> move = HintedMove();
  if (!move) {
    ShowLostNotice();
    return;
  }
  if (TouchArea* tile = TileAt(move->cell)) {
    HideGuide();
    Guide(*tile, move->direction);
    tutorial_.fromHintControl = true;
  }
}

std::optional<BoardMove> GameManager::HintedMove() {
  const BoardState state = level_.board.State();
  const float fingertip = FingertipPixels(engine::Engine::Current().device());
  std::optional<BoardMove> widest;
  float widestSide = -1.0f;
  for (const BoardMove move : LegalMoves(state)) {
    if (Judge(state, move) != MoveOutcome::Won && !hints_.solver.CanWin(After(state, move))) continue;
    const TouchArea* tile = TileAt(move.cell);
    const std::optional<TouchRegion> region = tile != nullptr ? TouchRegionOf(*this, *tile, move.direction) : std::nullopt;
    const float side = region ? region->side : 0.0f;
    if (side >= fingertip) return move;
    if (side > widestSide) {
      widest = move;
      widestSide = side;
    }
  }
  return widest;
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
