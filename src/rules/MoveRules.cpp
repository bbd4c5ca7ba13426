// The rules of the move on the solver's board.
#include "rules/MoveRules.h"

#include <bit>

#include "rules/BoardCells.h"
#include "rules/ProgressSchedule.h"

using namespace board_cells;

namespace {

// Whether turning `cell` onto `target` closes the suitcase over everything: both are suitcase
// tiles and no other tile still carries a stack.
bool ClosesOverEverything(const BoardState& board, int cell, int target) {
  // The equality also requires both tiles to still carry their stacks; a third stack anywhere,
  // even on a suitcase tile, prevents the win.
  return board.IsSuitcase(cell) && board.IsSuitcase(target) && board.nonEmpty == (Bit(cell) | Bit(target));
}

}  // namespace

BoardState BoardState::FromLevel(const LevelGrid& grid, bool tutorial) {
  BoardState board;
  board.tutorial = tutorial;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Any code other than suitcase or item leaves the cell without a tile, so all negative codes
      // act alike.
      if (code != kSuitcaseCell && code != kItemCell) continue;
      board.tiles |= Bit(CellIndex(row, column));
      if (code == kSuitcaseCell) board.suitcases |= Bit(CellIndex(row, column));
    }
  }
  // Every tile starts with a stack, suitcase tiles included.
  board.nonEmpty = board.tiles;
  return board;
}

int BoardState::Neighbour(int cell, Direction direction) {
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  switch (direction) {
    // The column test prevents wrapping: with four columns, cell 3 ends row 0, and cell 4 is the
    // start of row 1, not its neighbour.
    case Direction::Right: return column + 1 < kColumns ? cell + 1 : -1;
    case Direction::Left: return column > 0 ? cell - 1 : -1;
    case Direction::Up: return row > 0 ? cell - kColumns : -1;
    case Direction::Down: return row + 1 < kRows ? cell + kColumns : -1;
  }
  return -1;
}

int BoardState::TileCount() const { return std::popcount(tiles); }
int BoardState::SuitcaseCount() const { return std::popcount(suitcases); }

MoveRefusal RefusalOf(const BoardState& board, BoardMove move) {
  // The order of the tests matters: the range is checked before the cell is looked up, and the
  // target's tile before its stack.
  if (move.cell < 0 || move.cell >= BoardState::kCells || !board.IsNonEmpty(move.cell)) return MoveRefusal::NoStack;
  const int target = BoardState::Neighbour(move.cell, move.direction);
  if (target < 0 || !board.IsTile(target)) return MoveRefusal::NoNeighbour;
  if (!board.IsNonEmpty(target)) return MoveRefusal::EmptyNeighbour;
  // Tested last, so Tutorial means that nothing else forbids the move; MovesStack relies on this.
  if (board.tutorial && board.IsSuitcase(move.cell) && !ClosesOverEverything(board, move.cell, target)) {
    return MoveRefusal::Tutorial;
  }
  return MoveRefusal::None;
}

bool MovesStack(const BoardState& board, BoardMove move) {
  const MoveRefusal refusal = RefusalOf(board, move);
  return refusal == MoveRefusal::None || refusal == MoveRefusal::Tutorial;
}

MoveOutcome Judge(const BoardState& board, BoardMove move) {
  if (RefusalOf(board, move) != MoveRefusal::None) return MoveOutcome::Refused;
  // Lost is never returned here: Moved says nothing about whether the board can still be won.
  return ClosesOverEverything(board, move.cell, BoardState::Neighbour(move.cell, move.direction)) ? MoveOutcome::Won
                                                                                                 : MoveOutcome::Moved;
}

BoardState After(const BoardState& board, BoardMove move) {
  BoardState next = board;
  // Only the source tile is emptied; the target keeps its bit because it now carries both stacks.
  // Legality is not checked, so judge the move first.
  next.nonEmpty &= ~Bit(move.cell);
  return next;
}

std::vector<BoardMove> LegalMoves(const BoardState& board) {
  std::vector<BoardMove> moves;
  // Clears the lowest set bit each round, so moves come out by rising cell and, within a cell, in
  // the order of kDirections.
  for (std::uint32_t left = board.nonEmpty; left != 0; left &= left - 1) {
    const int cell = std::countr_zero(left);
    for (const Direction direction : kDirections) {
      if (Judge(board, {cell, direction}) != MoveOutcome::Refused) moves.push_back({cell, direction});
    }
  }
  return moves;
}

// Ignores the tutorial flag, so a tutorial board can have no legal move and still not count as
// stuck here.
bool IsStuck(const BoardState& board) { return (Around(board.nonEmpty) & board.nonEmpty) == 0; }

bool IsBrokenUp(const BoardState& board) {
  return board.suitcases != 0 && ((board.suitcases & ~board.nonEmpty) != 0 || IsSplit(board.nonEmpty));
}

bool IsPlainlyLost(const BoardState& board) {
  const std::uint32_t suitcases = board.suitcases & board.nonEmpty;
  // A win needs two neighbouring suitcase tiles with stacks, and moves only ever empty tiles, so a
  // pair or a link that is gone never comes back.
  return (Around(suitcases) & suitcases) == 0 || IsSplit(board.nonEmpty);
}

std::optional<BoardMove> GuidedMove(const BoardState& board, int levelIndex) {
  for (const auto& [row, column] : GuidedCells(levelIndex)) {
    const int cell = BoardState::CellIndex(row, column);
    if (!board.IsNonEmpty(cell)) continue;
    for (const Direction direction : kDirections) {
      const int neighbour = BoardState::Neighbour(cell, direction);
      if (neighbour >= 0 && board.IsSuitcase(neighbour)) return BoardMove{cell, direction};
    }
    // Stops at this cell instead of trying a later guided one, which is how TutorialProblem finds
    // a cell the hand cannot serve.
    return std::nullopt;
  }
  return std::nullopt;
}
