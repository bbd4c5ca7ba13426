// Start-up cost of the generated content: synthesising every sound effect, building the furniture
// and stage models and painting both sprite atlases (the handbook's with the pictures of the models), as the
// program does when it registers its content.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/HandbookScreen.h"
#include "content/models/ItemPicture.h"
#include "content/models/Models.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"

namespace {

std::vector<std::shared_ptr<engine::Mesh>> BuildItemModels() { return models::ItemMeshes(); }

// The stage's models: the suitcase half, the tile, the tag, the car and the floor.
void BuildStageModels() {
  benchmark::DoNotOptimize(models::SuitcaseHalfMesh());
  benchmark::DoNotOptimize(models::TileMesh());
  benchmark::DoNotOptimize(models::TagMesh());
  benchmark::DoNotOptimize(models::CarMesh());
  benchmark::DoNotOptimize(models::FloorMesh());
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
  for (auto _ : state) benchmark::DoNotOptimize(BuildItemModels());
}
BENCHMARK(BM_BuildItemModels)->Unit(benchmark::kMillisecond);

void BM_BuildStageModels(benchmark::State& state) {
  for (auto _ : state) BuildStageModels();
}
BENCHMARK(BM_BuildStageModels)->Unit(benchmark::kMicrosecond);

// The handbook atlas with every item's picture, from models built beforehand.
void BM_BuildHandbookAtlas(benchmark::State& state) {
  const std::vector<std::shared_ptr<engine::Mesh>> items = BuildItemModels();
  const std::vector<int> large = LargeCardTypes(static_cast<int>(items.size()));
  for (auto _ : state) benchmark::DoNotOptimize(BuildHandbookAtlas(models::ItemPicturePainter(items), large));
}
BENCHMARK(BM_BuildHandbookAtlas)->Unit(benchmark::kMillisecond);

// Everything generated at start-up together, the pictures drawn from the item models as the
// registration does.
void BM_BuildAllContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildSounds());
    benchmark::DoNotOptimize(BuildInterfaceAtlas());
    const std::vector<std::shared_ptr<engine::Mesh>> items = BuildItemModels();
    BuildStageModels();
    benchmark::DoNotOptimize(BuildHandbookAtlas(models::ItemPicturePainter(items), LargeCardTypes(static_cast<int>(items.size()))));
  }
}
BENCHMARK(BM_BuildAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
