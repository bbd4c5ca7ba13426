// Start-up cost of the generated content: synthesising every sound effect, building the furniture
// models and painting both sprite atlases (the handbook's with the pictures of the models), as the
// program does when it registers its content.
#include <benchmark/benchmark.h>

#include "content/models/Furniture.h"
#include "content/models/ItemPicture.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"

namespace {

void BuildItemModels() {
  for (int type = 0; type < models::kFurnitureTypes; ++type) benchmark::DoNotOptimize(models::FurnitureMesh(type));
}

void BM_BuildSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildSounds());
}
BENCHMARK(BM_BuildSounds)->Unit(benchmark::kMillisecond);

void BM_BuildInterfaceAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildInterfaceAtlas());
}
BENCHMARK(BM_BuildInterfaceAtlas)->Unit(benchmark::kMillisecond);

void BM_BuildItemModels(benchmark::State& state) {
  for (auto _ : state) BuildItemModels();
}
BENCHMARK(BM_BuildItemModels)->Unit(benchmark::kMillisecond);

// The handbook atlas with every item's picture, each rendering its model afresh.
void BM_BuildHandbookAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildHandbookAtlas(models::ItemPicturePainter()));
}
BENCHMARK(BM_BuildHandbookAtlas)->Unit(benchmark::kMillisecond);

// Everything generated at start-up together.
void BM_BuildAllContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildSounds());
    benchmark::DoNotOptimize(BuildInterfaceAtlas());
    BuildItemModels();
    benchmark::DoNotOptimize(BuildHandbookAtlas(models::ItemPicturePainter()));
  }
}
BENCHMARK(BM_BuildAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
