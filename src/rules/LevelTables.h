// The two text tables of level content, read into memory: the level table (per level a grid of
// cell codes) and the type-order table (unlock order, handbook order, first-choice types and the
// display name of each item type). A reader either returns the whole table or refuses it with a
// TableError naming the line and the reason; it never hands back part of a table.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Cell codes of the level table.
inline constexpr int kNoTileCell = -1;  // any negative code: no tile in the cell
inline constexpr int kSuitcaseCell = 0;
inline constexpr int kItemCell = 1;

// One level: kLevelRows rows of kLevelColumns cell codes; row 0 is the far row, column 0 the
// leftmost.
inline constexpr int kLevelRows = 6;
inline constexpr int kLevelColumns = 4;
using LevelRow = std::array<int, kLevelColumns>;
using LevelGrid = std::array<LevelRow, kLevelRows>;

// Levels past the end of the table repeat levels kRepeatFrom … L − 1, so a table needs more.
inline constexpr int kRepeatFrom = 50;

// A table that breaks its format. line() is 1-based; what() reads "line N: reason".
class TableError : public std::runtime_error {
 public:
  TableError(int line, const std::string& reason);
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

// Reads one row of the level table, line `line` (1-based) of its text, without its line feed.
LevelRow ReadLevelRow(std::string_view text, int line);

// Reads the level table: 6 lines per level, each "label,c0,c1,c2,c3[,ignored…]" ended by a line feed;
// the text after the final line feed is not read. Refuses a table whose lines do not make whole
// levels, a row without four cell codes, a code that is not an int or is 2 or more, and a table of
// kRepeatFrom levels or fewer.
std::vector<LevelGrid> ReadLevelTable(std::string_view text);

// The level played at level index `levelIndex` (≥ 0): level n while n < L, then levels 50 … L − 1
// over and over. Throws std::out_of_range for a negative index or a table of 50 levels or fewer.
const LevelGrid& LevelForIndex(const std::vector<LevelGrid>& levels, int levelIndex);

// How many item types the game has: the shipped type-order table has a line for each, and the
// resource catalogue an item template for each.
inline constexpr int kItemTypeCount = 41;

// The type-order table for `typeCount` item types.
struct TypeOrderTable {
  std::vector<int> unlockOrder;      // [i]: the type unlocked i-th
  std::vector<int> displayOrder;     // [i]: the type of handbook slot i
  std::vector<int> firstChoiceList;  // types level setup prefers; may repeat
  std::vector<std::string> displayName;  // [t]: the display name of type t
};

// Reads the first `typeCount` lines, each "unlock,display,firstChoice or empty,name[,ignored…]";
// later lines are ignored. Refuses a missing line, a line of fewer than four fields, a field that
// is not an int, and a type number outside 0 … typeCount − 1. A carriage return ending a line is
// the line's ending, not part of the name.
TypeOrderTable ReadTypeOrderTable(std::string_view text, int typeCount);
