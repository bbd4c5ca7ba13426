// The level checker's own rules: it must catch a tutorial level that the hand cannot win and a
// change of level that overruns the object pools; and the shipped table's difficulty curve.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Tables.h"
#include "rules/LevelCheck.h"

namespace {

constexpr int S = kSuitcaseCell;
constexpr int I = kItemCell;
constexpr int N = kNoTileCell;
constexpr int kTypes = 41;

// A level from its top rows; the rest have no tiles.
LevelGrid Level(std::initializer_list<LevelRow> rows) {
  LevelGrid grid;
  for (LevelRow& row : grid) row = {N, N, N, N};
  std::size_t r = 0;
  for (const LevelRow& row : rows) grid[r++] = row;
  return grid;
}

// `count` items (at most 22) filling the grid row by row around two suitcases in the last row.
LevelGrid LevelOfItems(int count) {
  LevelGrid grid = Level({});
  grid[5] = {N, S, S, N};
  for (int cell = 0; cell < 24 && count > 0; ++cell) {
    int& code = grid[static_cast<std::size_t>(cell / 4)][static_cast<std::size_t>(cell % 4)];
    if (code == N) {
      code = I;
      --count;
    }
  }
  return grid;
}

TEST(LevelCheckTest, GivenTutorialLevels_WhenTheHandIsFollowed_ThenOnlyThoseItWinsPass) {
  struct Case {
    const char* name;
    LevelGrid grid;
    const char* problem;  // nullptr: passes
  };
  // Level 0 guides (0, 2), then (0, 1).
  const Case cases[] = {
      {"into the half, then the halves close", Level({{N, S, I, N}, {N, S, N, N}}), nullptr},
      {"both items in, the player closes", Level({{N, I, I, N}, {N, S, S, N}}), nullptr},
      {"a guided cell without a tile", Level({{N, N, I, N}, {N, N, S, S}}), "guided cell (0, 1) has no tile"},
      {"no suitcase beside a guided tile", Level({{I, I, I, N}, {S, S, N, N}}),
       "the hand shows nothing for guided cell (0, 2)"},
      {"a guided suitcase before the end", Level({{N, I, S, N}, {N, N, S, N}}),
       "the hand's move of (0, 2) Down is refused"},
      {"an item the hand never shows", Level({{N, I, I, N}, {N, S, S, I}}), "leaves items outside the suitcase"},
      {"halves that never meet", Level({{S, I, I, S}}), "leaves the suitcase halves unable to close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problem = TutorialProblem(c.grid, 0);
    if (c.problem == nullptr) {
      EXPECT_FALSE(problem.has_value()) << *problem;
    } else {
      ASSERT_TRUE(problem.has_value());
      EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
  }
}

TEST(LevelCheckTest, GivenChangesOfLevel_WhenTheyOverrunAPool_ThenTheyAreCaught) {
  const LevelGrid small = Level({{S, S, N, N}, {I, I, N, N}});
  const LevelGrid threeHalves = Level({{S, S, S, N}, {I, I, N, N}});
  std::vector<LevelGrid> levels(51, small);
  levels[9] = threeHalves;
  levels[10] = threeHalves;
  levels[5] = LevelOfItems(12);  // 4 types unlocked: up to 3 of one type
  levels[6] = LevelOfItems(12);
  levels[20] = LevelOfItems(22);  // 6 types: up to 4 of one type, after 1 of level 19

  EXPECT_FALSE(PoolProblem(levels, 5, kTypes).has_value());
  EXPECT_EQ(PoolProblem(levels, 6, kTypes),
            "up to 6 items of one type with the level before it still laid out (4 types unlocked); the pool of a type has 5");
  EXPECT_FALSE(PoolProblem(levels, 9, kTypes).has_value());
  EXPECT_EQ(PoolProblem(levels, 10, kTypes), "6 boxes with the level before it still laid out; the pool has 5");
  EXPECT_FALSE(PoolProblem(levels, 20, kTypes).has_value());

  // Level 50 follows itself once the table has run out: 19 items with 9 types, 3 of one type twice.
  levels[20] = small;
  levels[50] = LevelOfItems(19);
  const std::vector<LevelReport> reports = CheckLevels(levels, kTypes);
  ASSERT_TRUE(reports[50].poolProblem.has_value());
  EXPECT_EQ(*reports[50].poolProblem,
            "after level 50, at level index 51: up to 6 items of one type with the level before it still laid out (9 "
            "types unlocked); the pool of a type has 5");
}

// GIVEN the aimed curve THEN every round of five climbs three times by 0.3, and its breather is
// back at its start; the rounds' starts climb 0.9 a round up to level 30, then by ever smaller
// steps that stay below the plateau, come within 0.05 of it by level 75 and reach it.
TEST(LevelCheckTest, GivenTheAimedCurve_ThenItsRoundsClimbAndItFlattensTowardThePlateau) {
  EXPECT_FALSE(AimedHardness(kCurveFirst - 1).has_value());
  double lastStart = 0.0;
  double lastStep = 1.0;
  for (int start = kCurveFirst; start < 150; start += 5) {
    SCOPED_TRACE(testing::Message() << "the round from level " << start);
    const double hardness = AimedHardness(start).value();
    for (int step = 1; step <= 3; ++step) EXPECT_NEAR(AimedHardness(start + step).value(), hardness + 0.3 * step, 1e-9);
    EXPECT_NEAR(AimedHardness(start + 4).value(), hardness, 1e-9);
    if (start == kCurveFirst) {
      EXPECT_NEAR(hardness, 1.0, 1e-9);
    } else if (start <= kLastFullStepLevel) {
      EXPECT_NEAR(hardness - lastStart, 0.9, 1e-9);
    } else {
      EXPECT_LT(hardness - lastStart, lastStep);
      EXPECT_GE(hardness - lastStart, 0.0);
    }
    EXPECT_LT(hardness, kPlateauHardness);
    if (start >= 75) {
      EXPECT_GT(hardness, kPlateauHardness - 0.05);
    }
    if (start > kCurveFirst) lastStep = hardness - lastStart;
    lastStart = hardness;
  }
  EXPECT_NEAR(AimedHardness(995).value(), kPlateauHardness, 1e-9);
}

// GIVEN the shipped level table THEN each level without the hand lies within 0.35 of the hardness
// aimed at, and none of the first five after the tutorial is harder than any of levels 13 … 17.
TEST(LevelCheckTest, GivenTheShippedTable_ThenTheLevelsWithoutTheHandFollowTheCurve) {
  const std::vector<LevelReport> reports = CheckLevels(ReadLevelTable(LevelTableText()), kTypes);
  for (int index = kCurveFirst; index < static_cast<int>(reports.size()); ++index) {
    EXPECT_NEAR(reports[static_cast<std::size_t>(index)].hardness, AimedHardness(index).value(), 0.35) << index;
  }
  const auto hardness = [&reports](int index) { return reports[static_cast<std::size_t>(index)].hardness; };
  double hardestEarly = 0.0;
  for (int index = 5; index <= 9; ++index) hardestEarly = std::max(hardestEarly, hardness(index));
  for (int index = 13; index <= 17; ++index) EXPECT_LT(hardestEarly, hardness(index)) << index;
}

}  // namespace
