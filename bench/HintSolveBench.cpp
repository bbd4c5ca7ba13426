// What a hint costs: the solver's time to find a winning line (or prove there
// is none) on positions reachable in the shipped levels, a seeded sample of
// them, as a player meets them. Each level's positions are asked in the order
// of a random player's game, on one solver per game, as the board keeps one for
// a level. The counters give the median, the 99th percentile and the slowest
// answer in microseconds (the aim on this machine: p99 within 2 ms, the slowest
// within 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "content/Tables.h"
#include "data/BoardSolver.h"
#include "data/ProgressSchedule.h"

namespace {

constexpr int kGamesPerLevel = 20;

// Random players' games through every shipped level: each game's positions in
// order, from the start up to the win or the first board where no move is left.
const std::vector<std::vector<BoardState>> &SampledGames() {
  static const std::vector<std::vector<BoardState>> games = [] {
    std::vector<std::vector<BoardState>> played;
    const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
    std::mt19937 random(21);
    for (std::size_t index = 0; index < levels.size(); ++index) {
      const BoardState start = BoardState::FromLevel(
          levels[index], static_cast<int>(index) < kTutorialLevels);
      for (int game = 0; game < kGamesPerLevel; ++game) {
        std::vector<BoardState> positions{start};
        while (true) {
          std::vector<BoardMove> moves = LegalMoves(positions.back());
          std::erase_if(moves, [&](BoardMove move) {
            return Judge(positions.back(), move) == MoveOutcome::Won;
          });
          if (moves.empty())
            break;
          const BoardMove move =
              moves[std::uniform_int_distribution<std::size_t>(
                  0, moves.size() - 1)(random)];
          positions.push_back(Apply(positions.back(), move));
        }
        played.push_back(std::move(positions));
      }
    }
    return played;
  }();
  return games;
}

void Report(benchmark::State &state, std::vector<double> &micros) {
  std::sort(micros.begin(), micros.end());
  const auto at = [&micros](double fraction) {
    return micros[std::min(micros.size() - 1,
                           static_cast<std::size_t>(
                               fraction * static_cast<double>(micros.size())))];
  };
  state.counters["positions"] = static_cast<double>(micros.size());
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

void BM_HintOnSampledPositions(benchmark::State &state) {
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (const std::vector<BoardState> &game : SampledGames()) {
      BoardSolver solver;
      for (const BoardState &position : game) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solver.FindWin(position));
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(
            std::chrono::duration<double, std::micro>(end - begin).count());
      }
    }
  }
  Report(state, micros);
}
BENCHMARK(BM_HintOnSampledPositions)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
