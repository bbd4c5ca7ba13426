// The level checker's rules.
#include "rules/LevelCheck.h"

#include <algorithm>
#include <cmath>

#include "rules/ProgressSchedule.h"

namespace {

// Builds one report per level: each grid becomes a board that goes through the solver's measure,
// the pool caps and, on levels with a hand, a replay of the hand's moves. CheckLevels drives these
// checks, and a failed check comes back as text in the report, so one bad level does not stop the
// rest. AimedHardness stands apart, computing a target from the level index alone.
std::string CellText(int row, int column) { return "(" + std::to_string(row) + ", " + std::to_string(column) + ")"; }

}  // namespace

int MostItemsOfOneType(int items, int unlockedTypes) {
  if (items <= 0) return 0;
  // Division rounded up: 13 items over 5 types give (13 + 4) / 5 = 3. With no type unlocked it
  // would divide by zero, so all items count as one type.
  return unlockedTypes <= 0 ? items : (items + unlockedTypes - 1) / unlockedTypes;
}

std::optional<std::string> TutorialProblem(const LevelGrid& grid, int levelIndex) {
  BoardState board = BoardState::FromLevel(grid, true);
  for (const auto& [row, column] : GuidedCells(levelIndex)) {
    if (!board.IsTile(BoardState::CellIndex(row, column))) return "guided cell " + CellText(row, column) + " has no tile";
  }
  bool won = false;
  // Each move that goes through empties one guided cell, so the loop ends. A winning move leaves
  // the board as it was, and `won` stops the loop instead.
  for (std::optional<BoardMove> move = GuidedMove(board, levelIndex); move && !won; move = GuidedMove(board, levelIndex)) {
    const std::string hint = "the hand's move of " + CellText(move->cell / BoardState::kColumns, move->cell % BoardState::kColumns) +
                             " " + DirectionName(move->direction);
    switch (Judge(board, *move)) {
      case MoveOutcome::Refused: return hint + " is refused";
      case MoveOutcome::Won: won = true; break;
      case MoveOutcome::Moved:
      case MoveOutcome::Lost: board = After(board, *move); break;
    }
  }
  if (won) return std::nullopt;
  for (const auto& [row, column] : GuidedCells(levelIndex)) {
    if (board.IsNonEmpty(BoardState::CellIndex(row, column))) {
      return "the hand shows nothing for guided cell " + CellText(row, column) + ", which still holds its stack";
    }
  }
  if (board.nonEmpty != board.suitcases) return "following the hand leaves items outside the suitcase";
  // Only suitcase tiles carry stacks now, and a win needs exactly two of them side by side; a
  // third one, or a gap between the two, leaves no winning move.
  for (const BoardMove move : LegalMoves(board)) {
    if (Judge(board, move) == MoveOutcome::Won) return std::nullopt;
  }
  return "following the hand leaves the suitcase halves unable to close";
}

std::optional<std::string> PoolProblem(const std::vector<LevelGrid>& levels, int levelIndex, int typeCount) {
  const auto load = [&](int index) {
    const BoardState board = BoardState::FromLevel(LevelForIndex(levels, index), false);
    return std::pair{board.SuitcaseCount(), MostItemsOfOneType(board.ItemCount(), TypesUnlockedByProgress(index, typeCount))};
  };
  auto [boxes, items] = load(levelIndex);
  std::string with = "";
  if (levelIndex > 0) {
    const auto [oldBoxes, oldItems] = load(levelIndex - 1);
    // Adding the two maxima covers the case where the same type is the most frequent on both
    // levels: 3 on the old level and 3 on the new one make 6, over the cap of 5.
    boxes += oldBoxes;
    items += oldItems;
    with = " with the level before it still laid out";
  }
  if (boxes > kBoxPoolCap) {
    return std::to_string(boxes) + " boxes" + with + "; the pool has " + std::to_string(kBoxPoolCap);
  }
  if (items > kItemPoolCap) {
    return "up to " + std::to_string(items) + " items of one type" + with + " (" +
           std::to_string(TypesUnlockedByProgress(levelIndex, typeCount)) + " types unlocked); the pool of a type has " +
           std::to_string(kItemPoolCap);
  }
  return std::nullopt;
}

std::vector<std::string> LevelReport::Problems() const {
  std::vector<std::string> problems;
  if (!winnable) problems.emplace_back("it cannot be won");
  if (poolProblem) problems.push_back(*poolProblem);
  if (tutorialProblem) problems.push_back("tutorial: " + *tutorialProblem);
  return problems;
}

std::vector<LevelReport> CheckLevels(const std::vector<LevelGrid>& levels, int typeCount) {
  std::vector<LevelReport> reports;
  BoardSolver solver;
  const int count = static_cast<int>(levels.size());
  for (int index = 0; index < count; ++index) {
    const LevelGrid& grid = levels[static_cast<std::size_t>(index)];
    LevelReport report;
    report.index = index;
    report.tutorial = IsTutorialLevel(index);
    const BoardState board = BoardState::FromLevel(grid, report.tutorial);
    report.tiles = board.TileCount();
    report.suitcases = board.SuitcaseCount();
    report.items = board.ItemCount();
    // The bounds start inverted, so the first tile sets all four, and a board without tiles keeps
    // -1 in `bottom` and `right`, which gives size 0 below.
    int top = BoardState::kRows, bottom = -1, left = BoardState::kColumns, right = -1;
    for (int cell = 0; cell < BoardState::kCells; ++cell) {
      if (!board.IsTile(cell)) continue;
      top = std::min(top, cell / BoardState::kColumns);
      bottom = std::max(bottom, cell / BoardState::kColumns);
      left = std::min(left, cell % BoardState::kColumns);
      right = std::max(right, cell % BoardState::kColumns);
    }
    report.rows = bottom < 0 ? 0 : bottom - top + 1;
    report.columns = right < 0 ? 0 : right - left + 1;
    report.difficulty = solver.Measure(board);
    report.winnable = report.difficulty.randomWinChance > 0.0;
    // A chance of 0.01 gives 2. Zero has no finite logarithm, so an unwinnable level also gets 0
    // and is told apart by `winnable`.
    report.hardness = report.winnable ? std::max(0.0, -std::log10(report.difficulty.randomWinChance)) : 0.0;
    report.poolProblem = PoolProblem(levels, index, typeCount);
    if (index == kRepeatFrom && !report.poolProblem) {
      // Index `count` plays level 50 again, so this adds the last level's load to it. A problem
      // already found for level 50 is kept instead.
      if (const auto problem = PoolProblem(levels, count, typeCount)) {
        report.poolProblem = "after level " + std::to_string(count - 1) + ", at level index " + std::to_string(count) +
                             ": " + *problem;
      }
    }
    if (report.tutorial) report.tutorialProblem = TutorialProblem(grid, index);
    reports.push_back(std::move(report));
  }
  return reports;
}

static_assert(kCurveFirst == kTutorialLevels, "the curve begins with the first level without the hand");

std::optional<double> AimedHardness(int levelIndex) {
  if (levelIndex < kCurveFirst) return std::nullopt;
  static constexpr double kStepRise[] = {0.0, 0.3, 0.6, 0.9, 0.0};
  static constexpr double kFullStep = 0.9;
  // (30 - 5) / 5 = 5, so round 5 starts at 1.0 + 0.9 * 5 = 5.5 and the shrink factor is 1.5 / 2.4
  // = 0.625.
  constexpr int kFullRounds = (kLastFullStepLevel - kCurveFirst) / 5;
  constexpr double kLastFullStart = 1.0 + kFullStep * kFullRounds;
  // Past the full steps each step is this share of the one before, so that their sum reaches the
  // plateau: a full step is to the distance left as that share is to one.
  constexpr double kStepShrink = (kPlateauHardness - kLastFullStart) / (kPlateauHardness - kLastFullStart + kFullStep);
  const int round = (levelIndex - kCurveFirst) / 5;
  const int step = (levelIndex - kCurveFirst) % 5;
  // Level 38 is round 6, step 3: the start is 7 - 1.5 * 0.625 = 6.0625 and the rise 0.9, so it
  // aims at 6.9625. At round 5 both formulas give 5.5, so the curve has no jump there.
  const double start = round <= kFullRounds ? 1.0 + kFullStep * round
                                            : kPlateauHardness - (kPlateauHardness - kLastFullStart) *
                                                                     std::pow(kStepShrink, round - kFullRounds);
  return start + kStepRise[step];
}
