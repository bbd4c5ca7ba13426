// What the level checker asks of every level of a level table: that it can be won, that it stays
// within the object pools' caps while the level before it is still laid out, and, for the
// tutorial levels, that following the hand wins. Also how hard each level is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/BoardSolver.h"
#include "rules/LevelTables.h"

// The object pools hand out at most this many items of one type, and this many boxes, at a time.
inline constexpr int kItemPoolCap = 5;
inline constexpr int kBoxPoolCap = 5;

struct LevelReport {
  int index = 0;
  int tiles = 0;
  int suitcases = 0;
  int items = 0;
  int rows = 0;     // height of the smallest rectangle around the tiles
  int columns = 0;  // its width
  bool winnable = false;
  BoardSolver::Difficulty difficulty;
  // −log10 of the random player's chance to win: 0 for a sure win, one more for each tenfold drop.
  double hardness = 0.0;
  bool tutorial = false;                       // the level has a guiding hand
  std::optional<std::string> poolProblem;      // why the level overruns a pool, if it does
  std::optional<std::string> tutorialProblem;  // why following the hand fails, if it does

  // Every reason the level fails, empty when it passes.
  std::vector<std::string> Problems() const;
};

// The most items of one type a level of `items` items can hold when `unlockedTypes` types are
// unlocked: the type draw spreads the types evenly.
int MostItemsOfOneType(int items, int unlockedTypes);

// Why following the hand on tutorial level `levelIndex` does not win, or nothing when it does: each
// guided cell in turn, the first that still holds its stack, swiped toward its first suitcase
// neighbour in the order right, left, up, down; after the last, the suitcases close over everything.
std::optional<std::string> TutorialProblem(const LevelGrid& grid, int levelIndex);

// Why the change into level index `levelIndex` (0 … L, where index L plays level 50 again) needs
// more pooled objects than the caps allow, or nothing. `typeCount` is the number of item types.
std::optional<std::string> PoolProblem(const std::vector<LevelGrid>& levels, int levelIndex, int typeCount);

// Every level without the hand follows an aimed curve of hardness: rounds of five (three that
// climb, a hard one, then a breather back at the round's start). Each of the first six rounds
// starts one step harder than the one before; from there the steps shrink, so that the curve
// flattens toward a plateau on which the rounds go on, the levels that repeat for ever among them
// (docs/data.md says why). The level generator picks their boards by it; the checker prints it.
inline constexpr int kCurveFirst = 5;
// The hardness the rounds' starts approach, and the start of the last round that climbs a full step.
inline constexpr double kPlateauHardness = 7.0;
inline constexpr int kLastFullStepLevel = 30;
// The hardness aimed at for level index `levelIndex`, or nothing before kCurveFirst.
std::optional<double> AimedHardness(int levelIndex);

// Every check of every level, in table order; the change from the last level back to level 50 is
// checked as part of level 50.
std::vector<LevelReport> CheckLevels(const std::vector<LevelGrid>& levels, int typeCount);
