// What one frame of the desktop program costs in the game's busiest moment, in a window of
// 1080 × 1920 (or the size given with --size WxH, such as the default window's 540 × 960): the
// level with the most tiles, every item type in play, the car beside the board, every board effect
// bursting twice a second (and, in the second case, a stack turning over as in a flip), the sim
// host's banner, shadows at the light's setting; as a third case, the gift popup turning its item
// over the still board, and as a fourth, the handbook scrolling its cards over it. The game's step,
// the renderer and the present together, on Mesa's software renderer when there is no GPU. One size
// a run: a program opened again in the same process draws slower on Mesa. Needs a display of that
// size:
// xvfb-run -s '-screen 0 1080x1920x24' build/dev/bench/busiest_frame_bench [--size 540x960]
#include <chrono>

#include "BusiestLevel.h"
#include "DesktopGameBench.h"
#include "board/GameManager.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace {

using bench::kFrameSeconds;
using bench::ReportWindowAndRate;

// The program with the busiest level, every item type unlocked, opened once, as the game is, and
// kept for every run.
engine::DesktopApp* BusiestGame(std::string& problem) {
  static bool settled = false;
  auto store = std::make_shared<engine::MemoryStore>();
  store->SetInt("level_num", bench::BusiestLevel());
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    store->SetInt("type_unlocked_" + std::to_string(type), 1);
  }
  engine::DesktopApp* app = bench::OpenGame(store, problem);
  if (app != nullptr && !settled) {
    for (int frame = 0; frame < 30; ++frame) app->RunFixedFrame(kFrameSeconds);
    settled = true;
  }
  return app;
}

// Every board effect bursting twice a second; with `turning`, one stack turning as in a flip, so
// that the shadow map is drawn again every frame as well.
void RunBusiestFrames(benchmark::State& state, bool turning) {
  std::string problem;
  engine::DesktopApp* app = BusiestGame(problem);
  if (app == nullptr) {
    state.SkipWithError(problem.c_str());
    return;
  }
  GameManager* board = GameManager::Instance();
  if (engine::Animator* car = board->wiring.car.Get()) car->transform().SetPosition({0.0f, 0.0f, -4.0f});
  const std::vector<engine::Ref<engine::ParticleEffect>> effects = {
      board->wiring.stopEffect,  board->wiring.closeeffect, board->wiring.closeeffect_2, board->wiring.closeeffect_3,
      board->wiring.startEffect, board->wiring.moveEffect,  board->wiring.putEffect};
  engine::Transform& turned = board->level().touchAreaList.front()->transform();
  const engine::Quaternion rest = turned.localRotation();
  long frame = 0;
  for (auto _ : state) {
    if (frame % 30 == 0) {
      for (const auto& effect : effects) {
        if (engine::ParticleEffect* burst = effect.Get()) burst->Play();
      }
    }
    if (turning) turned.SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(frame % 60) * 3.0f});
    ++frame;
    app->RunFixedFrame(kFrameSeconds);
  }
  turned.SetLocalRotation(rest);
  ReportWindowAndRate(state);
  state.counters["tiles"] = static_cast<double>(board->level().touchAreaList.size());
}

// The gift popup over the busiest board, its item turning in front of the gift camera, which draws
// it over the interface in the panel's place; the board behind stands still.
void BM_GiftPopupTurningItsItem(benchmark::State& state) {
  std::string problem;
  engine::DesktopApp* app = BusiestGame(problem);
  if (app == nullptr) {
    state.SkipWithError(problem.c_str());
    return;
  }
  UIManager::Instance()->Gift(37);
  const int opening = static_cast<int>((GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.6) / kFrameSeconds);
  for (int frame = 0; frame < opening; ++frame) app->RunFixedFrame(kFrameSeconds);
  for (auto _ : state) app->RunFixedFrame(kFrameSeconds);
  UIManager::Instance()->giftPopRoot->Close();
  app->RunFixedFrame(kFrameSeconds);
  ReportWindowAndRate(state);
}

// The handbook open over the busiest level, its 41 cards scrolling up and down the whole content
// at about 2000 design units a second. Its first opening, which builds the cards, is timed once
// (`first_open_ms`: that frame as a whole).
void BM_HandbookScrolling(benchmark::State& state) {
  std::string problem;
  engine::DesktopApp* app = BusiestGame(problem);
  if (app == nullptr) {
    state.SkipWithError(problem.c_str());
    return;
  }
  UIManager& screens = *UIManager::Instance();
  HandbookRoot& handbook = *screens.handbookRoot;
  static double firstOpenMs = -1.0;
  if (!handbook.gameObject().activeSelf()) {
    screens.ShowHandbook();
    const auto start = std::chrono::steady_clock::now();
    app->RunFixedFrame(kFrameSeconds);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (firstOpenMs < 0.0) firstOpenMs = took.count();
    for (int frame = 0; frame < 30; ++frame) app->RunFixedFrame(kFrameSeconds);
  }
  engine::ScrollView& scroll = *handbook.scrollRect;
  long frame = 0;
  for (auto _ : state) {
    // 90 frames up, 90 down: 33 units a frame covers the content's 3052 less the viewport.
    scroll.ScrollBy(frame % 180 < 90 ? 33.0f : -33.0f);
    ++frame;
    app->RunFixedFrame(kFrameSeconds);
  }
  ReportWindowAndRate(state);
  state.counters["first_open_ms"] = firstOpenMs;
}

void BM_BusiestFrame(benchmark::State& state) { RunBusiestFrames(state, false); }
void BM_BusiestFrameWithAFlip(benchmark::State& state) { RunBusiestFrames(state, true); }
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_BusiestFrameWithAFlip)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_GiftPopupTurningItsItem)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_HandbookScrolling)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, "busiest_frame_bench"); }
