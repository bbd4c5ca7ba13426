// A solver for the rules of the move (rules/MoveRules.h): whether a board (at the start of a level
// or in mid-play) can still be won, a winning order of moves, and how hard the level is for a
// player. The level checker and the generator use it, the board asks it whether a move has lost
// the level, and the hint control asks it for a winning line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/MoveRules.h"

class BoardSolver {
 public:
  struct Difficulty {
    int firstMoves = 0;            // legal moves on the board as given
    int deadFirstMoves = 0;        // of those, the moves after which the board cannot be won
    double randomWinChance = 0.0;  // chance that a player who picks uniformly among legal moves wins
    std::size_t states = 0;        // boards the solver examined
  };

  bool CanWin(const BoardState& board);
  // A winning order of moves from `board` (the last one completes the level), or nothing.
  std::optional<std::vector<BoardMove>> FindWin(const BoardState& board);
  Difficulty Measure(const BoardState& board);

 private:
  // Values of the boards reached from one starting board, keyed by their non-empty tiles: open
  // addressing, keys apart from values so that a probe reads few cache lines.
  class Memo {
   public:
    void Reset();
    const double* Find(std::uint32_t nonEmpty) const;
    void Insert(std::uint32_t nonEmpty, double value);
    std::size_t size() const { return size_; }

   private:
    static constexpr std::uint32_t kEmpty = ~0u;  // no board has a cell beyond the 24th
    static constexpr std::size_t kInitialSlots = std::size_t{1} << 14;
    std::size_t Locate(std::uint32_t key) const;
    void Grow();

    // Empty until the first insert: a search that wins at once (most of a board's moves) needs none.
    std::vector<std::uint32_t> keys_;
    std::vector<double> values_;
    std::size_t size_ = 0;
  };

  double WinChance(const BoardState& board);
  double LiveWinChance(const BoardState& board);
  bool Search(const BoardState& board, std::vector<BoardMove>* path);

  Memo memo_;
};
