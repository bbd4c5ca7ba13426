// The solver of the move: a depth-first search for a winning line, and the chance a random
// player wins.
#include "rules/BoardSolver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "rules/BoardCells.h"

using namespace board_cells;

namespace {

// For each 3 × 3 patch of cells (bit 3·row + column, the centre is bit 4): whether the centre's
// side neighbours in the patch are connected to each other through the patch without the centre.
constexpr std::array<bool, 512> kLocallyConnected = [] {
  std::array<bool, 512> table{};
  constexpr unsigned kSides = (1u << 1) | (1u << 3) | (1u << 5) | (1u << 7);
  for (unsigned patch = 0; patch < 512; ++patch) {
    const unsigned ring = patch & ~(1u << 4);
    const unsigned sides = ring & kSides;
    unsigned reached = sides & (~sides + 1u);
    for (int step = 0; step < 8; ++step) {
      unsigned next = reached;
      for (unsigned k = 0; k < 9; ++k) {
        if ((reached >> k & 1u) == 0) continue;
        if (k % 3 > 0) next |= 1u << (k - 1);
        if (k % 3 < 2) next |= 1u << (k + 1);
        if (k >= 3) next |= 1u << (k - 3);
        if (k < 6) next |= 1u << (k + 3);
      }
      reached = next & ring;
    }
    table[patch] = (sides & ~reached) == 0;
  }
  return table;
}();

// Whether taking `cell` away from the connected group `group` leaves the rest connected. The
// 3 × 3 patch around the cell settles most cases; the others take a walk over the board.
bool StaysConnectedWithout(std::uint32_t group, int cell) {
  const int row = cell / BoardState::kColumns;
  const int column = cell % BoardState::kColumns;
  unsigned patch = 0;
  for (int r = -1; r <= 1; ++r) {
    if (row + r < 0 || row + r >= BoardState::kRows) continue;
    const unsigned rowCells = (group >> ((row + r) * BoardState::kColumns) & 0xFu) << 1;  // column c at bit c + 1
    patch |= (rowCells >> column & 7u) << (3 * (r + 1));
  }
  if (kLocallyConnected[patch]) return true;
  const std::uint32_t rest = group & ~Bit(cell);
  return ConnectedRegion(rest & (~rest + 1u), rest) == rest;
}

}  // namespace

void BoardSolver::Memo::Reset() {
  if (size_ == 0) return;
  if (keys_.size() > kInitialSlots) {
    keys_.assign(kInitialSlots, kEmpty);
    values_.assign(kInitialSlots, 0.0);
  } else {
    std::fill(keys_.begin(), keys_.end(), kEmpty);
  }
  size_ = 0;
}

std::size_t BoardSolver::Memo::Locate(std::uint32_t key) const {
  const std::size_t mask = keys_.size() - 1;
  std::size_t at = (key * 0x9E3779B1u) & mask;
  while (keys_[at] != kEmpty && keys_[at] != key) at = (at + 1) & mask;
  return at;
}

const double* BoardSolver::Memo::Find(std::uint32_t nonEmpty) const {
  if (keys_.empty()) return nullptr;
  const std::size_t at = Locate(nonEmpty);
  return keys_[at] == kEmpty ? nullptr : &values_[at];
}

void BoardSolver::Memo::Insert(std::uint32_t nonEmpty, double value) {
  if (keys_.empty()) {
    keys_.assign(kInitialSlots, kEmpty);
    values_.assign(kInitialSlots, 0.0);
  }
  if (2 * (size_ + 1) > keys_.size()) Grow();
  const std::size_t at = Locate(nonEmpty);
  if (keys_[at] == kEmpty) ++size_;
  keys_[at] = nonEmpty;
  values_[at] = value;
}

void BoardSolver::Memo::Grow() {
  std::vector<std::uint32_t> oldKeys(keys_.size() * 2, kEmpty);
  std::vector<double> oldValues(values_.size() * 2);
  oldKeys.swap(keys_);
  oldValues.swap(values_);
  for (std::size_t at = 0; at < oldKeys.size(); ++at) {
    if (oldKeys[at] == kEmpty) continue;
    const std::size_t to = Locate(oldKeys[at]);
    keys_[to] = oldKeys[at];
    values_[to] = oldValues[at];
  }
}

bool BoardSolver::CanWin(const BoardState& board) { return FindWin(board).has_value(); }

std::optional<std::vector<BoardMove>> BoardSolver::FindWin(const BoardState& board) {
  memo_.Reset();
  std::vector<BoardMove> path;
  if (!Search(board, &path)) return std::nullopt;
  return path;
}

// Depth first; the memo holds the boards known to be lost.
bool BoardSolver::Search(const BoardState& board, std::vector<BoardMove>* path) {
  if (IsPlainlyLost(board) || memo_.Find(board.nonEmpty) != nullptr) return false;
  for (const BoardMove move : LegalMoves(board)) {
    path->push_back(move);
    if (Judge(board, move) == MoveOutcome::Won || Search(After(board, move), path)) return true;
    path->pop_back();
  }
  memo_.Insert(board.nonEmpty, 0.0);
  return false;
}

BoardSolver::Difficulty BoardSolver::Measure(const BoardState& board) {
  memo_.Reset();
  Difficulty difficulty;
  const std::vector<BoardMove> moves = LegalMoves(board);
  difficulty.firstMoves = static_cast<int>(moves.size());
  for (const BoardMove move : moves) {
    if (Judge(board, move) != MoveOutcome::Won && WinChance(After(board, move)) == 0.0) ++difficulty.deadFirstMoves;
  }
  difficulty.randomWinChance = WinChance(board);
  difficulty.states = memo_.size();
  return difficulty;
}

// The chance of winning from `board` picking uniformly among legal moves. It is 0 exactly when the
// board cannot be won: a winning line of at most 24 moves among at most 96 has a chance of at
// least 96^-24, far above the smallest double.
double BoardSolver::WinChance(const BoardState& board) { return IsPlainlyLost(board) ? 0.0 : LiveWinChance(board); }

// WinChance of a board that is not plainly lost. Every move of one tile leaves the same board,
// whichever neighbour it goes to, so an item tile counts once per non-empty neighbour (its moves
// are never refused); taking away an item tile with one non-empty neighbour cannot split the
// board, so only the others are tested. Suitcase tiles go through Judge, move by move.
double BoardSolver::LiveWinChance(const BoardState& board) {
  if (const double* known = memo_.Find(board.nonEmpty)) return *known;
  double sum = 0.0;
  int moves = 0;
  for (std::uint32_t left = board.nonEmpty; left != 0; left &= left - 1) {
    const int cell = std::countr_zero(left);
    BoardState next = board;
    next.nonEmpty &= ~Bit(cell);
    if (board.IsSuitcase(cell)) {
      for (const Direction direction : kDirections) {
        const MoveOutcome outcome = Judge(board, {cell, direction});
        if (outcome == MoveOutcome::Refused) continue;
        ++moves;
        sum += outcome == MoveOutcome::Won ? 1.0 : WinChance(next);
      }
      continue;
    }
    const int targets = std::popcount(Around(Bit(cell)) & board.nonEmpty);
    moves += targets;
    if (targets == 1 || (targets > 1 && StaysConnectedWithout(board.nonEmpty, cell))) {
      sum += targets * LiveWinChance(next);
    }
  }
  const double chance = moves == 0 ? 0.0 : sum / moves;
  memo_.Insert(board.nonEmpty, chance);
  return chance;
}
