// What a hint costs: the solver's time to find a winning line (or prove there is none) on a seeded
// sample of the positions players meet in the shipped levels (HintSolveSample.h). The counters give
// the median, the 99th percentile and the slowest answer in microseconds of the last run (the aim
// on this machine: p99 within 2 ms, the slowest within 16 ms).
#include <benchmark/benchmark.h>

#include "HintSolveSample.h"

namespace {

void BM_HintOnSampledPositions(benchmark::State& state) {
  hint_bench::SampledGames();
  hint_bench::Spread spread;
  for (auto _ : state) spread = hint_bench::TimeHints();
  state.counters["positions"] = static_cast<double>(spread.positions);
  state.counters["p50_us"] = spread.p50;
  state.counters["p99_us"] = spread.p99;
  state.counters["max_us"] = spread.max;
}
BENCHMARK(BM_HintOnSampledPositions)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
