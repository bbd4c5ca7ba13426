// Start-up cost of the generated content: synthesising every sound effect and painting both sprite
// atlases and building the stage's models, as the program does when it registers its content.
#include <benchmark/benchmark.h>

#include "content/models/Models.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"

namespace {

void BM_BuildSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildSounds());
}
BENCHMARK(BM_BuildSounds)->Unit(benchmark::kMillisecond);

void BM_BuildInterfaceAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildInterfaceAtlas());
}
BENCHMARK(BM_BuildInterfaceAtlas)->Unit(benchmark::kMillisecond);

void BM_BuildHandbookAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildHandbookAtlas());
}
BENCHMARK(BM_BuildHandbookAtlas)->Unit(benchmark::kMillisecond);

// Everything generated at start-up together.
void BM_BuildAllContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildSounds());
    benchmark::DoNotOptimize(BuildInterfaceAtlas());
    benchmark::DoNotOptimize(BuildHandbookAtlas());
  }
}
BENCHMARK(BM_BuildAllContent)->Unit(benchmark::kMillisecond);

// The stage's models: the suitcase half, the tile, the tag, the car and the floor.
void BM_BuildStageModels(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(models::SuitcaseHalfMesh());
    benchmark::DoNotOptimize(models::TileMesh());
    benchmark::DoNotOptimize(models::TagMesh());
    benchmark::DoNotOptimize(models::CarMesh());
    benchmark::DoNotOptimize(models::FloorMesh());
  }
}
BENCHMARK(BM_BuildStageModels)->Unit(benchmark::kMicrosecond);

}  // namespace
