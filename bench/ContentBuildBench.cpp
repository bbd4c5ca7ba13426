// Start-up cost of the generated content: synthesising every sound effect and painting both sprite
// atlases, as the program does when it registers its content.
#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"

namespace {

void BM_BuildSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildSounds());
}
BENCHMARK(BM_BuildSounds)->Unit(benchmark::kMillisecond);

}  // namespace
