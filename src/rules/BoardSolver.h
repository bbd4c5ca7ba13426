// The rules of the move on a plain board value, and a solver for them: whether a board (at the
// start of a level or in mid-play) can still be won, a winning order of moves, and how hard the
// level is for a player. Nothing here touches the engine; the level checker and the generator use
// it, and the board asks it the outcome of every swipe.
//
// The rules, as the board plays them: a swipe moves the whole stack of a non-empty tile onto the
// neighbouring tile in the swipe's direction, which must be a non-empty tile (anything else only
// wobbles); the moving tile becomes empty. Turning a suitcase tile onto the other suitcase tile
// when every other tile is empty wins. In the tutorial levels the board refuses (and takes back)
// a suitcase turned onto a suitcase without winning and an open suitcase turned onto anything
// else; elsewhere those are ordinary moves. A board needs no more than which tiles are non-empty:
// heights and the order of objects never decide a move, and the one other flag, a suitcase being
// shut, only arises outside the tutorial, where it changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Direction.h"
#include "rules/LevelTables.h"

struct BoardState {
  static constexpr int kRows = kLevelRows;
  static constexpr int kColumns = kLevelColumns;
  static constexpr int kCells = kRows * kColumns;

  std::uint32_t tiles = 0;      // bit (row · 4 + column): the cell holds a tile
  std::uint32_t suitcases = 0;  // the suitcase tiles among them
  std::uint32_t nonEmpty = 0;   // the tiles that still carry a stack
  bool tutorial = false;        // the tutorial's refusals apply

  // The board at the start of a level: every tile non-empty. Cell codes above 1 are not tiles of
  // the format; the table reader refuses them.
  static BoardState FromLevel(const LevelGrid& grid, bool tutorial);

  static constexpr int CellIndex(int row, int column) { return row * kColumns + column; }
  // The cell next to `cell` toward `direction` (right: column + 1, up: row − 1), or −1 off the grid.
  static int Neighbour(int cell, Direction direction);

  bool IsTile(int cell) const { return (tiles >> cell & 1u) != 0; }
  bool IsSuitcase(int cell) const { return (suitcases >> cell & 1u) != 0; }
  bool IsNonEmpty(int cell) const { return (nonEmpty >> cell & 1u) != 0; }
  int TileCount() const;
  int SuitcaseCount() const;
  int ItemCount() const { return TileCount() - SuitcaseCount(); }

  friend bool operator==(const BoardState&, const BoardState&) = default;
};

// Swipe the tile at `cell` toward `direction`.
struct BoardMove {
  int cell = 0;
  Direction direction = Direction::Right;
  friend bool operator==(const BoardMove&, const BoardMove&) = default;
};

enum class MoveOutcome {
  Refused,  // a wobble, or a tutorial refusal that is taken back: the board does not change
  Moved,    // an ordinary move
  Won,      // the completing move
};

// Whether the swipe moves a stack at all: the tile at `cell` carries one and so does the tile next
// to it toward `direction`. Any other swipe only wobbles the stack; a swipe that moves one is
// Judged Moved, Won, or Refused by the tutorial (the board flips it over and takes it back).
bool MovesStack(const BoardState& board, BoardMove move);
MoveOutcome Judge(const BoardState& board, BoardMove move);
// The board after a move that Judge does not refuse.
BoardState Apply(const BoardState& board, BoardMove move);
// Every move Judge does not refuse, by cell, then in the order right, left, up, down.
std::vector<BoardMove> LegalMoves(const BoardState& board);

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

    std::vector<std::uint32_t> keys_ = std::vector<std::uint32_t>(kInitialSlots, kEmpty);
    std::vector<double> values_ = std::vector<double>(kInitialSlots);
    std::size_t size_ = 0;
  };

  double WinChance(const BoardState& board);
  double LiveWinChance(const BoardState& board);
  bool Search(const BoardState& board, std::vector<BoardMove>* path);

  Memo memo_;
};

// Whether no swipe moves a stack: no two non-empty tiles side by side.
bool IsStuck(const BoardState& board);
// Whether a suitcase tile has given its stack away, or the non-empty tiles have come apart into
// groups that never meet again: either way the level is lost until moves are taken back. False on
// a board without suitcase tiles.
bool IsBrokenUp(const BoardState& board);
// Whether `board` is lost for certain without search: no two non-empty suitcase tiles side by side
// (a win turns one onto the other, and tiles never move), or non-empty tiles in more than one
// connected group (stacks only move between non-empty neighbours, so groups never meet again).
bool IsPlainlyLost(const BoardState& board);
