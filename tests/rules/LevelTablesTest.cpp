// Reading the level table and the type-order table: the format's edge cases, the refusals with
// their line and reason, and the lookup past the last level.
#include <gtest/gtest.h>

#include <string>

#include "rules/LevelTables.h"

namespace {

constexpr int kLevels = 51;

// Row r of level n: the level's number in the first cell so that levels can be told apart.
std::string Row(int level, int row, std::string_view ending = "\n") {
  // Only the parity of the level reaches the cell, because a code of 2 is refused. Row 0 of level
  // 1 becomes "L1r0,1,0,1,-1", while rows 1 to 5 of every level start with -1.
  return "L" + std::to_string(level) + "r" + std::to_string(row) + "," + (row == 0 ? std::to_string(level % 2) : "-1") +
         ",0,1,-1" + std::string(ending);
}

std::string Table(int levels = kLevels, std::string_view ending = "\n") {
  std::string text;
  for (int level = 0; level < levels; ++level) {
    for (int row = 0; row < 6; ++row) text += Row(level, row, ending);
  }
  return text;
}

// The table with line `line` (1-based) replaced by `replacement` (which brings its own ending).
std::string WithLine(int line, const std::string& replacement) {
  // `line` must exist in the default table, 1 to 306: past the end, find returns npos and adding 1
  // wraps the position to 0. A replacement without a line feed would join the row after it.
  std::string text = Table();
  std::size_t start = 0;
  for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start) + 1;
  return text.replace(start, end - start, replacement);
}

TEST(LevelTableTest, GivenTheFormatsFreedoms_WhenRead_ThenEveryLevelAndCodeIsKept) {
  struct Case {
    const char* name;
    std::string text;
    LevelRow firstRow;
  };
  const Case cases[] = {
      {"plain", Table(), {0, 0, 1, -1}},
      {"text after the final line feed is not read", Table() + "L51r0,x,y", {0, 0, 1, -1}},
      {"carriage returns before the line feeds", Table(kLevels, "\r\n"), {0, 0, 1, -1}},
      {"any label, fields past the fifth, white space and signs", WithLine(1, "row zero: any text,-1,+0 , 0\t,\t-1 ,9,x\n"),
       {-1, 0, 0, -1}},
      {"an empty label", WithLine(1, ",1,1,1,1\n"), {1, 1, 1, 1}},
      {"codes below -1 mean no tile as well", WithLine(1, "L0r0,-7,0,1,-2147483648\n"), {-7, 0, 1, -2147483648}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LevelGrid> levels = ReadLevelTable(c.text);
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevels));
    EXPECT_EQ(levels[0][0], c.firstRow);
    // Rows from level 1 and from the very end show that the changed line shifted nothing after it.
    EXPECT_EQ(levels[1][0], (LevelRow{1, 0, 1, -1}));
    EXPECT_EQ(levels[50][5], (LevelRow{-1, 0, 1, -1}));
  }
}

TEST(LevelTableTest, GivenABrokenTable_WhenRead_ThenItIsRefusedWithTheLineAndTheReason) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    const char* reason;
  };
  std::string noFinalLineFeed = Table();
  noFinalLineFeed.pop_back();
  std::string missingRow = Table();
  missingRow.erase(missingRow.rfind("L50r5"));
  const Case cases[] = {
      {"no line feed after the last row", noFinalLineFeed, 306,
       "the last line has no line feed, so it is not read and level 50 has only 5 of its 6 rows"},
      {"a row missing at the end", missingRow, 305, "the table ends inside level 50, which has only 5 of its 6 rows"},
      {"an empty line inside", WithLine(8, "\n"), 8, "the line is empty; a row is a label and 4 cell codes"},
      {"three cell codes", WithLine(9, "L1r2,1,1,1\n"), 9, "4 fields; a row is a label and 4 cell codes"},
      {"a word for a code", WithLine(10, "L1r3,1,one,1,1\n"), 10, "the cell code of column 1 is not an integer: \"one\""},
      {"two numbers in a field", WithLine(11, "L1r4,1,1,1 1,1\n"), 11, "the cell code of column 2 is not an integer"},
      {"a sign alone", WithLine(12, "L1r5,-,1,1,1\n"), 12, "the cell code of column 0 is not an integer"},
      {"a code beyond an int", WithLine(13, "L2r0,1,1,1,2147483648\n"), 13,
       "the cell code of column 3 \"2147483648\" does not fit in an int"},
      {"cell code 2", WithLine(14, "L2r1,1,2,1,1\n"), 14, "the cell code of column 1 is 2; a cell is negative"},
      {"fifty levels", Table(50), 300, "the table holds 50 levels; it needs more than 50"},
      {"no text at all", "", 1, "the table holds 0 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reaching ADD_FAILURE means that nothing was thrown. An exception of another type isn't
    // caught here and fails the test as well.
    try {
      ReadLevelTable(c.text);
      ADD_FAILURE() << "the table was read";
    } catch (const TableError& error) {
      EXPECT_EQ(error.line(), c.line);
      // `reason` needs to be only a part of the message, whereas what() is compared whole, as the
      // line prefix followed by the full reason.
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
      EXPECT_EQ(std::string(error.what()), "line " + std::to_string(c.line) + ": " + error.reason());
    }
  }
}

TEST(LevelTableTest, GivenLLevels_WhenLookingPastTheLast_ThenLevels50ToLMinus1Repeat) {
  constexpr int kCount = 53;  // levels 50, 51 and 52 repeat
  const std::vector<LevelGrid> levels = ReadLevelTable(Table(kCount));
  // The result is a reference into `levels`, so subtracting the vector's start from its address
  // gives the index of the level chosen.
  const auto levelAt = [&](int index) { return &LevelForIndex(levels, index) - levels.data(); };
  EXPECT_EQ(levelAt(0), 0);
  EXPECT_EQ(levelAt(kCount - 1), kCount - 1);
  EXPECT_EQ(levelAt(kCount), 50);
  EXPECT_EQ(levelAt(kCount + 1), 51);
  // With 53 levels the cycle is 50, 51, 52: index 55 gives 52 and index 56 starts again at 50. For
  // 1,000,000 the remainder of 999,947 by 3 is 2, so level 52 is expected.
  EXPECT_EQ(levelAt(kCount + (kCount - 50) - 1), kCount - 1);
  EXPECT_EQ(levelAt(2 * kCount - 50), 50);
  EXPECT_EQ(levelAt(1'000'000), 50 + (1'000'000 - kCount) % (kCount - 50));
  EXPECT_THROW(LevelForIndex(levels, -1), std::out_of_range);
  EXPECT_THROW(LevelForIndex({}, 0), std::out_of_range);
}

constexpr int kTypes = 3;

TEST(TypeOrderTableTest, GivenAWellFormedTable_WhenRead_ThenEachLineFeedsItsThreeIndexings) {
  const TypeOrderTable table = ReadTypeOrderTable(
      "2,1,1,  Double Bed \n"
      "0,2,,Sofa,extra field\r\n"
      "1,0,1,Crib\r\n"
      "this line and the next are past the last type\n"
      "x",
      kTypes);
  EXPECT_EQ(table.unlockOrder, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(table.displayOrder, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(table.firstChoiceList, (std::vector<int>{1, 1}));
  EXPECT_EQ(table.displayName, (std::vector<std::string>{"  Double Bed ", "Sofa", "Crib"}));
}

TEST(TypeOrderTableTest, GivenABrokenTable_WhenRead_ThenItIsRefusedWithTheLineAndTheReason) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"too few lines", "0,0,,A\n1,1,,B\n", 3, "the line is empty"},
      {"too few lines, no final line feed", "0,0,,A\n1,1,,B", 3, "the table ends after 2 lines"},
      {"three fields", "0,0,,A\n1,1,B\n2,2,,C\n", 2, "3 fields"},
      {"a blank first-choice type", "0,0,,A\n1,1, ,B\n2,2,,C\n", 2, "the first-choice type is blank"},
      {"a word for a type", "0,0,,A\n1,1,,B\nsix,2,,C\n", 3, "the unlock type is not an integer: \"six\""},
      {"a type beyond the last", "0,0,,A\n1,3,,B\n2,2,,C\n", 2, "the handbook type 3 is not an item type 0 … 2"},
      {"a negative type", "0,0,-1,A\n1,1,,B\n2,2,,C\n", 1, "the first-choice type -1 is not an item type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadTypeOrderTable(c.text, kTypes);
      ADD_FAILURE() << "the table was read";
    } catch (const TableError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
  }
}

}  // namespace
