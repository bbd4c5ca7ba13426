// The board value and the move on it.
#include "rules/Board.h"

#include <algorithm>

#include "rules/BoardSolver.h"

// Builds a board from a level grid, reduces it to the bit masks that the rules and the solver
// read, and plays one move on it. Apply asks RefusalOf about the reduced state, changes a copy of
// the board, then lets Judge and the solver settle the outcome. The board passed in is never
// modified, so a caller can keep it to go back to.
Board Board::FromLevel(const LevelGrid& grid, bool tutorial) {
  Board board;
  board.tutorial = tutorial;
  for (int row = 0; row < BoardState::kRows; ++row) {
    for (int column = 0; column < BoardState::kColumns; ++column) {
      const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (code != kSuitcaseCell && code != kItemCell) continue;
      const int at = BoardState::CellIndex(row, column);
      BoardCell& cell = board.cells[static_cast<std::size_t>(at)];
      cell.tile = true;
      cell.suitcase = code == kSuitcaseCell;
      cell.thickness = cell.suitcase ? kSuitcaseFloorThickness : kItemThickness;
      // The cell's own index names its object from here on, whichever stack later carries it.
      cell.objects = {at};
    }
  }
  return board;
}

BoardState Board::State() const {
  BoardState state;
  state.tutorial = tutorial;
  for (int at = 0; at < BoardState::kCells; ++at) {
    const BoardCell& cell = (*this)[at];
    if (!cell.tile) continue;
    const std::uint32_t bit = 1u << at;
    state.tiles |= bit;
    if (cell.suitcase) state.suitcases |= bit;
    if (!cell.empty) state.nonEmpty |= bit;
  }
  return state;
}

MoveResult Apply(const Board& board, BoardMove move) {
  const BoardState state = board.State();
  const MoveRefusal refusal = RefusalOf(state, move);
  if (refusal != MoveRefusal::None && refusal != MoveRefusal::Tutorial) return {board, MoveOutcome::Refused, refusal};

  MoveResult result{board, MoveOutcome::Moved, refusal};
  const int target = BoardState::Neighbour(move.cell, move.direction);
  BoardCell& moving = result.board.cells[static_cast<std::size_t>(move.cell)];
  BoardCell& receiving = result.board.cells[static_cast<std::size_t>(target)];
  const float tr = receiving.thickness;
  const float ts = moving.thickness;
  // An object's number is its starting cell, so that cell's suitcase flag, which a move leaves
  // alone, tells what the object is.
  const auto isBox = [&board](int object) { return board[object].suitcase; };
  const std::size_t count = moving.objects.size();
  const bool boxAtTop = (count >= 1 && isBox(moving.objects[count - 1])) || (count >= 2 && isBox(moving.objects[count - 2]));

  // Onto a suitcase floor of 0.18, an item of 0.3 gives 0.48; with a suitcase half at or next to
  // the top, the floor counts as 0.48 and the result is 0.78. Two bare suitcase tiles add up to
  // 0.36 and are raised to 0.96.
  float grown = tr + ts;
  if (receiving.suitcase && moving.suitcase) {
    grown = std::max(tr + ts, kClosedSuitcaseThickness);
    receiving.closed = true;
  } else if (receiving.suitcase) {
    grown = (boxAtTop ? std::max(tr, kSuitcaseRimThickness) : tr) + ts;
  }
  // Reverse order is the flip: [5, 9] moved onto [6] gives [6, 9, 5].
  receiving.objects.insert(receiving.objects.end(), moving.objects.rbegin(), moving.objects.rend());
  // The growth is recorded, not the moving height, since the two can differ: 0.96 − 0.18 = 0.78
  // for two bare suitcase tiles.
  receiving.arrivals.push_back({move.cell, grown - tr, moving.CubeCount()});
  receiving.thickness = grown;
  moving.empty = true;

  // Tested first, so a stack that is to be taken back is not reported as won or lost. Judge reads
  // the state before the move, the solver the one after it, and the search is skipped for a
  // winning move.
  if (refusal == MoveRefusal::Tutorial) {
    result.outcome = MoveOutcome::Refused;
  } else if (Judge(state, move) == MoveOutcome::Won) {
    result.outcome = MoveOutcome::Won;
  } else if (!BoardSolver().CanWin(result.board.State())) {
    result.outcome = MoveOutcome::Lost;
  }
  return result;
}
