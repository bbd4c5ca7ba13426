// The depth-first search for a winning line within a finger's reach, played on the game.
#include "ReachSearch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "board/GameManager.h"
#include "board/Reach.h"
#include "rules/MoveRules.h"

namespace reach {

namespace {

// A move's flip, its landing bump and its effect have ended by then (as the reach test waits).
constexpr double kMoveSeconds = 0.6;
// The longest a take-back may run before the search gives up on the game: a put-back flips once.
constexpr int kLongestSettleFrames = 600;

}  // namespace

// Positions are remembered for one level and one fingertip only, as their keys name neither.
LineWithinReach ReachSearch::Search(GameManager& board) {
  fingertip_ = FingertipPixels(app_.engine().device());
  noLine_.clear();
  LineWithinReach found;
  found.found = Extend(board, found);
  if (!found.found) {
    // A capped search returns with its unfinished line still in place, so it is cleared here.
    found.line.clear();
    found.sides.clear();
    return found;
  }
  found.smallestSide = *std::min_element(found.sides.begin(), found.sides.end());
  return found;
}

// Each cell with a tile adds three numbers: cell 4, closed, not empty and 0.25 thick, adds 4, 2,
// 250. Rounding to thousandths keeps tiny float differences from making two keys of one position.
ReachSearch::PositionKey ReachSearch::KeyOf(const GameManager& board) {
  PositionKey key;
  const Board& value = board.board();
  for (int cell = 0; cell < BoardState::kCells; ++cell) {
    const BoardCell& at = value[cell];
    if (!at.tile) continue;
    key.push_back(cell);
    key.push_back((at.empty ? 1 : 0) | (at.closed ? 2 : 0));
    key.push_back(static_cast<int>(std::lround(at.thickness * 1000.0f)));
  }
  return key;
}

void ReachSearch::Settle(GameManager& board, double atLeastSeconds) {
  if (atLeastSeconds > 0.0) app_.RunSeconds(atLeastSeconds);
  for (int frame = 0; board.IsMoving(); ++frame) {
    if (frame == kLongestSettleFrames) throw std::runtime_error("the board did not come to rest");
    app_.RunFrames(1);
  }
}

// On true, `found.line` ends with the winning move. On false, board and line are as they were on
// entry, unless `capped` is set.
bool ReachSearch::Extend(GameManager& board, LineWithinReach& found) {
  const BoardState state = board.board().State();
  const PositionKey key = KeyOf(board);
  if (noLine_.contains(key)) return false;
  for (const BoardMove move : LegalMoves(state)) {
    const bool wins = Judge(state, move) == MoveOutcome::Won;
    // The rules alone drop moves that lose the level, before any frame is spent on them.
    if (!wins && !solver_.CanWin(After(state, move))) continue;
    const TouchArea* tile = board.TileAt(move.cell);
    const std::optional<TouchRegion> region =
        tile != nullptr ? TouchRegionOf(board, *tile, move.direction) : std::nullopt;
    if (!region || region->side < fingertip_) continue;
    found.line.push_back(move);
    found.sides.push_back(region->side);
    // The winning move is not played, so it is missing from movesPlayed and needs no allowance
    // under the cap.
    if (wins) return true;
    if (found.movesPlayed == mostMoves_) {
      found.capped = true;
      return false;
    }
    ++found.movesPlayed;
    const MoveReply reply = board.TryMove(move.cell, move.direction);
    if (reply.held != MoveHeld::None || reply.outcome != MoveOutcome::Moved) {
      throw std::runtime_error("the game did not make the move of cell " + std::to_string(move.cell) + " " +
                               DirectionName(move.direction));
    }
    Settle(board, kMoveSeconds);
    if (Extend(board, found)) return true;
    // Leaves before the insert below, as a position cut short by the cap is not proven to lack a
    // line.
    if (found.capped) return false;
    found.backtracked = true;
    board.UnDo(false);
    // The next move's press is measured on the live board, so the take-back must have come to rest
    // first.
    Settle(board, 0.0);
    found.line.pop_back();
    found.sides.pop_back();
  }
  // Reached only once every move has failed, so another order of moves leading here can stop at
  // once.
  noLine_.insert(key);
  return false;
}

}  // namespace reach
