// The hint's cost where Google Benchmark does not build (the web build, run under Node): the same
// timing as hint_solve_bench, printed as one line.
#include <cstdio>

#include "HintSolveSample.h"

int main() {
  hint_bench::SampledGames();
  const hint_bench::Spread spread = hint_bench::TimeHints();
  std::printf("hint_solve_timing: %zu positions, p50 %.1f us, p99 %.1f us, max %.1f us\n", spread.positions, spread.p50,
              spread.p99, spread.max);
  return 0;
}
