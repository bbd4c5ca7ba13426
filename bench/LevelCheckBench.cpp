// What the level checker costs on the shipped level table: every check of every level, the exact
// difficulty measure alone, and finding one winning order (what a hint would need).
#include <benchmark/benchmark.h>

#include "content/Tables.h"
#include "rules/BoardSolver.h"
#include "rules/LevelCheck.h"
#include "rules/ProgressSchedule.h"

namespace {

const std::vector<LevelGrid>& ShippedLevels() {
  static const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
  return levels;
}

void BM_CheckShippedLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CheckLevels(ShippedLevels(), 41));
  state.counters["levels"] = static_cast<double>(ShippedLevels().size());
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kMillisecond);

void BM_MeasureShippedLevels(benchmark::State& state) {
  BoardSolver solver;
  std::size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (std::size_t index = 0; index < ShippedLevels().size(); ++index) {
      const auto board = BoardState::FromLevel(ShippedLevels()[index], static_cast<int>(index) < kTutorialLevels);
      states += solver.Measure(board).states;
    }
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_MeasureShippedLevels)->Unit(benchmark::kMillisecond);

void BM_FindWinShippedLevels(benchmark::State& state) {
  BoardSolver solver;
  for (auto _ : state) {
    for (std::size_t index = 0; index < ShippedLevels().size(); ++index) {
      benchmark::DoNotOptimize(
          solver.FindWin(BoardState::FromLevel(ShippedLevels()[index], static_cast<int>(index) < kTutorialLevels)));
    }
  }
}
BENCHMARK(BM_FindWinShippedLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
