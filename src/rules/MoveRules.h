// The rules of the move on the board as the solver sees it: which cells hold tiles, which of those
// are suitcase tiles, and which still carry a stack. Whether a swipe moves a stack, what it
// leads to, and the plain tests of a board that no move can save.
//
// The rules: a swipe moves the whole stack of a non-empty tile onto the neighbouring tile in the
// swipe's direction, which must be a non-empty tile (anything else only wobbles); the moving tile
// becomes empty. Turning a suitcase tile onto the other suitcase tile when every other tile is
// empty wins. In the tutorial levels the board refuses (and takes back) a suitcase turned onto a
// suitcase without winning and an open suitcase turned onto anything else; elsewhere those are
// ordinary moves. Deciding a move needs no more than which tiles are non-empty: heights and the
// order of objects never decide one, and the one other flag, a suitcase being shut, only arises
// outside the tutorial, where it changes nothing. The full board value (rules/Board.h) adds what
// the board shows and undo restores.
#pragma once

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
  static constexpr int RowOf(int cell) { return cell / kColumns; }
  static constexpr int ColumnOf(int cell) { return cell % kColumns; }
  // The cell next to `cell` toward `direction` (right: column + 1, up: row − 1), or −1 off the grid.
  // The one definition of the board's adjacency.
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
  Refused,  // the board keeps its stacks as they are (the refusal says why)
  Moved,    // an ordinary move
  Won,      // the completing move
  Lost,     // an ordinary move after which the board can no longer be won (Apply of rules/Board.h)
};

// Why a swipe moves no stack for good.
enum class MoveRefusal {
  None,            // it is a move
  NoStack,         // no tile at the cell, or its stack has gone: nothing to swipe
  NoNeighbour,     // toward the border, or a cell without a tile: the stack wobbles
  EmptyNeighbour,  // toward a tile whose stack has gone: the stack wobbles
  Tutorial,        // the tutorial turns the stack over and takes it back (a suitcase too early)
};

// Why the rules refuse the swipe, or MoveRefusal::None for a move.
MoveRefusal RefusalOf(const BoardState& board, BoardMove move);
// Whether the swipe moves a stack at all: the tile at `cell` carries one and so does the tile next
// to it toward `direction` (a tutorial refusal moves one and takes it back).
bool MovesStack(const BoardState& board, BoardMove move);
// Refused, Won or Moved (never Lost: that takes a search).
MoveOutcome Judge(const BoardState& board, BoardMove move);
// The board after a move that Judge does not refuse.
BoardState After(const BoardState& board, BoardMove move);
// Every move Judge does not refuse, by cell, then in the order right, left, up, down.
std::vector<BoardMove> LegalMoves(const BoardState& board);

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

// The move the tutorial's hand shows on `board` of level `levelIndex`: the first of the level's
// guided cells (rules/ProgressSchedule.h) that still carries its stack, swiped toward its first
// suitcase neighbour in the order right, left, up, down; nothing once none carries one, or when
// that cell has no suitcase neighbour.
std::optional<BoardMove> GuidedMove(const BoardState& board, int levelIndex);
