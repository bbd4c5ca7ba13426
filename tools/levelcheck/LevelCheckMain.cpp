// levelcheck: checks a level table (and, if given, the type-order table) the way the game will
// play them, prints one row per level and a summary, and exits non-zero naming every level that
// fails and why.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "TextFile.h"
#include "rules/LevelCheck.h"
#include "rules/LevelTables.h"

namespace {

// The one count given to both the type-order reader and the level check, so that they agree on
// which types exist.
constexpr int kTypeCount = kItemTypeCount;

// Why the type-order table does not give every type one unlock place and one handbook slot.
std::vector<std::string> OrderProblems(const TypeOrderTable& table) {
  std::vector<std::string> problems;
  // Counts how often each type occurs, which finds missing and repeated types in one pass: an
  // order with 3 twice and no 7 reports type 3 with 2 times and type 7 with 0. The entries index
  // `seen` directly, so they must lie in 0 … kTypeCount - 1.
  const auto checkPermutation = [&](const std::vector<int>& order, const char* what) {
    std::vector<int> seen(static_cast<std::size_t>(kTypeCount), 0);
    for (const int type : order) ++seen[static_cast<std::size_t>(type)];
    for (int type = 0; type < kTypeCount; ++type) {
      const int times = seen[static_cast<std::size_t>(type)];
      if (times != 1) problems.push_back("type " + std::to_string(type) + " appears " + std::to_string(times) + " times in the " + what);
    }
  };
  checkPermutation(table.unlockOrder, "unlock order");
  checkPermutation(table.displayOrder, "handbook order");
  for (int type = 0; type < kTypeCount; ++type) {
    if (table.displayName[static_cast<std::size_t>(type)].empty()) problems.push_back("type " + std::to_string(type) + " has no name");
  }
  return problems;
}

// Takes a copy because it sorts, leaving the caller's order alone. Of an even number of values it
// gives the upper middle one: 3 for 1, 2, 3, 4.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// The difficulty curve of the levels without the hand: each level's hardness beside the one aimed
// at, its losing first moves, and a bar of ten marks a unit of hardness.
void PrintCurve(const std::vector<LevelReport>& reports) {
  std::printf("difficulty curve, levels %d-%zu: level, hardness (aimed), losing first moves\n", kCurveFirst,
              reports.size() - 1);
  // A report's position is taken as its level index here and in PrintSummary, so the reports must
  // stay in level order. A table that ends before kCurveFirst prints no rows.
  for (int index = kCurveFirst; index < static_cast<int>(reports.size()); ++index) {
    const LevelReport& report = reports[static_cast<std::size_t>(index)];
    // Rounded to the nearest mark: a hardness of 1.27 draws 13.
    const int marks = static_cast<int>(std::lround(report.hardness * 10.0));
    std::printf("  %3d  %5.2f (%4.2f)  %2d of %2d  %s\n", index, report.hardness, AimedHardness(index).value_or(0.0),
                report.difficulty.deadFirstMoves, report.difficulty.firstMoves,
                std::string(static_cast<std::size_t>(marks), '#').c_str());
  }
}

void PrintSummary(const std::vector<LevelReport>& reports, double seconds) {
  // Starts from the extremes, no board having more than kCells tiles, so that the first report
  // replaces both bounds.
  int fewest = BoardState::kCells;
  int most = 0;
  for (const LevelReport& report : reports) {
    fewest = std::min(fewest, report.tiles);
    most = std::max(most, report.tiles);
  }
  std::printf("\n%zu levels, %d to %d tiles, solved in %.3f s\n", reports.size(), fewest, most, seconds);
  std::printf("hardness (-log10 of a random player's chance to win) by block of levels: min / median / max\n");
  // Covers levels from `from` up to but not including `to`, cut at the table's end. A block with
  // no levels prints nothing, which also keeps min_element and max_element from being dereferenced
  // on an empty list.
  const auto block = [&](std::size_t from, std::size_t to, const char* name) {
    std::vector<double> values;
    for (std::size_t i = from; i < std::min(to, reports.size()); ++i) values.push_back(reports[i].hardness);
    if (values.empty()) return;
    std::printf("  %-14s %5.2f / %5.2f / %5.2f\n", name, *std::min_element(values.begin(), values.end()), Median(values),
                *std::max_element(values.begin(), values.end()));
  };
  block(0, 5, "0-4 tutorial");
  // Blocks of fifteen levels, the last cut off at kRepeatFrom: with that at 50 they are 5-19,
  // 20-34 and 35-49. The names show the last level included, hence the - 1.
  for (std::size_t from = 5; from < static_cast<std::size_t>(kRepeatFrom); from += 15) {
    const std::string name = std::to_string(from) + "-" + std::to_string(std::min<std::size_t>(from + 15, kRepeatFrom) - 1);
    block(from, std::min<std::size_t>(from + 15, kRepeatFrom), name.c_str());
  }
  const std::string repeat = std::to_string(kRepeatFrom) + "-" + std::to_string(reports.size() - 1) + " repeat";
  // The levels from kRepeatFrom on form one block, left out when the table ends before them.
  block(kRepeatFrom, reports.size(), repeat.c_str());
  PrintCurve(reports);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"levelcheck: check that every level can be won, fits the object pools and, in the tutorial, follows the hand"};
  std::string levelFile;
  std::string orderFile;
  bool quiet = false;
  cli.add_option("levels", levelFile, "the level table")->required();
  cli.add_option("--order", orderFile, "the type-order table, checked as well");
  cli.add_flag("--quiet", quiet, "print only the summary and the failures");
  CLI11_PARSE(cli, argc, argv);

  // Failures of both tables are collected here and printed at the end, so that one run names them
  // all. The exit status is 2 for a file that cannot be read and 1 for a table that fails.
  std::vector<std::string> failures;
  std::string text;
  if (!orderFile.empty()) {
    if (!ReadTextFile(orderFile, &text)) {
      std::fprintf(stderr, "levelcheck: cannot read %s\n", orderFile.c_str());
      return 2;
    }
    try {
      for (const std::string& problem : OrderProblems(ReadTypeOrderTable(text, kTypeCount))) {
        failures.push_back(orderFile + ": " + problem);
      }
    } catch (const TableError& error) {
      // A type-order table that cannot be parsed counts as one failure and does not end the run,
      // since the levels are checked without it.
      failures.push_back(orderFile + ": " + error.what());
    }
  }
  if (!ReadTextFile(levelFile, &text)) {
    std::fprintf(stderr, "levelcheck: cannot read %s\n", levelFile.c_str());
    return 2;
  }
  std::vector<LevelGrid> levels;
  try {
    levels = ReadLevelTable(text);
  } catch (const TableError& error) {
    // Without parsed levels there is nothing to measure or summarise, so this error ends the run
    // at once.
    std::fprintf(stderr, "levelcheck: %s: %s\n", levelFile.c_str(), error.what());
    return 1;
  }

  // Times the level check alone, without reading or printing; a steady clock is not moved by
  // changes to the system time.
  const auto start = std::chrono::steady_clock::now();
  const std::vector<LevelReport> reports = CheckLevels(levels, kTypeCount);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // The headings are spaced by hand to match the widths in the row format below, so change both
  // together. "dead" counts the losing ones among "moves".
  if (!quiet) std::printf("level  size tiles cases items  win  moves dead  win chance  hardness  pools  tutorial\n");
  for (const LevelReport& report : reports) {
    if (!quiet) {
      std::printf("%5d  %dx%d  %5d %5d %5d  %-4s %5d %4d  %10.3g  %8.2f  %-5s  %s\n", report.index, report.rows, report.columns,
                  report.tiles, report.suitcases, report.items, report.winnable ? "yes" : "NO", report.difficulty.firstMoves,
                  report.difficulty.deadFirstMoves, report.difficulty.randomWinChance, report.hardness, report.poolProblem ? "OVER" : "ok",
                  !report.tutorial ? "-" : report.tutorialProblem ? "FAILS" : "ok");
    }
    // Outside the test of `quiet`, so that --quiet hides the rows but loses no failure; one level
    // may add several.
    for (const std::string& problem : report.Problems()) failures.push_back("level " + std::to_string(report.index) + ": " + problem);
  }
  PrintSummary(reports, seconds);

  // Failures go to standard error, apart from the table and summary on standard output, so either
  // can be redirected alone.
  for (const std::string& failure : failures) std::fprintf(stderr, "levelcheck: %s\n", failure.c_str());
  if (!failures.empty()) {
    std::fprintf(stderr, "levelcheck: %zu problems\n", failures.size());
    return 1;
  }
  return 0;
}
