// The board as one plain value: per cell, whether it holds a tile, what that tile carries (its
// objects bottom to top, each named by the cell it started on), how high, whether its stack has
// gone and whether a suitcase is shut on it, and the arrivals that undo sends home. The board
// controller owns one and changes it only through Apply; undo goes back to an earlier value.
// Heights are in world units: what the board shows and what a stack's hinge and landing follow.
#pragma once

#include <array>
#include <vector>

#include "rules/LevelTables.h"
#include "rules/MoveRules.h"

// Heights, world units.
inline constexpr float kItemThickness = 0.3f;           // one furniture item; an item tile's start
inline constexpr float kSuitcaseRimThickness = 0.48f;   // the rim of a suitcase half
inline constexpr float kSuitcaseFloorThickness = 0.18f; // the floor inside a half; a suitcase tile's start
inline constexpr float kClosedSuitcaseThickness = 2.0f * kSuitcaseRimThickness;  // two rims, shut

// One stack's arrival on a cell.
struct Arrival {
  int sourceCell = -1;              // the cell whose stack came
  float additionalThickness = 0.0f; // by how much the receiving stack grew
  int additionalCubeCount = 0;      // how many objects came
  friend bool operator==(const Arrival&, const Arrival&) = default;
};

struct BoardCell {
  bool tile = false;
  bool suitcase = false;
  bool empty = false;   // its stack lies on another cell's
  bool closed = false;  // a suitcase tile on which the other half lies
  float thickness = 0.0f;
  // The objects of the stack it carries, bottom to top; each is the own object of the cell named,
  // the first its own. An empty cell keeps the list it had when its stack moved away.
  std::vector<int> objects;
  std::vector<Arrival> arrivals;  // oldest first

  int CubeCount() const { return static_cast<int>(objects.size()); }
  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

struct Board {
  std::array<BoardCell, BoardState::kCells> cells{};
  bool tutorial = false;  // the tutorial's refusals apply

  // The board at the start of a level: one object on each tile.
  static Board FromLevel(const LevelGrid& grid, bool tutorial);

  const BoardCell& operator[](int cell) const { return cells[static_cast<std::size_t>(cell)]; }
  // What the rules and the solver decide a move by.
  BoardState State() const;

  friend bool operator==(const Board&, const Board&) = default;
};

// A swipe and what it leads to.
struct MoveResult {
  Board board;  // the board after the move: the one given, when refused, except for a tutorial
                // refusal, which moves the stack (to be shown and taken back)
  MoveOutcome outcome = MoveOutcome::Refused;
  MoveRefusal refusal = MoveRefusal::None;
};

// The swipe of `move.cell` toward `move.direction` on `board`. A move flips the whole stack over
// onto the neighbour's: the receiving stack takes the moving stack's objects top first, grows by
// the moving stack's height (and, onto an open suitcase, rests at least on its rim when a
// suitcase half is at or next to the top of the moving stack; a suitcase shut on a suitcase is at
// least two rims high), and records the arrival; the moving cell becomes empty. The outcome is
// Won for the completing move, Lost for a move after which the board can no longer be won.
MoveResult Apply(const Board& board, BoardMove move);
