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
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "GameStart.h"
#include "board/GameManager.h"
#include "content/Tables.h"
#include "data/LevelTables.h"
#include "host/HostCallbacks.h"
#include "host/WindowedSimHost.h"
#include "engine/app/DesktopApp.h"
#include "engine/store/MemoryStore.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The window's size, pixels.
int gWidth = 1080;
int gHeight = 1920;

// The index of the shipped level with the most tiles.
int BusiestLevel() {
  const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
  int busiest = 0;
  int most = 0;
  for (std::size_t index = 0; index < levels.size(); ++index) {
    int tiles = 0;
    for (const LevelRow& row : levels[index]) {
      for (const int code : row) tiles += code >= 0 ? 1 : 0;
    }
    if (tiles > most) {
      most = tiles;
      busiest = static_cast<int>(index);
    }
  }
  return busiest;
}

// The program with the busiest level, opened once, as the game is, and kept for every run.
engine::DesktopApp* BusiestGame(std::string& problem) {
  static std::unique_ptr<engine::DesktopApp> app;
  static std::shared_ptr<WindowedSimHost> host;
  if (app) return app.get();
  engine::DesktopApp::Settings settings;
  settings.width = gWidth;
  settings.height = gHeight;
  settings.fontFile = FLIPCASE_FONT_FILE;
  settings.sound = false;
  app = engine::DesktopApp::Open(settings, problem);
  if (!app) return nullptr;
  auto store = std::make_shared<engine::MemoryStore>();
  store->SetInt("level_num", BusiestLevel());
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    store->SetInt("type_unlocked_" + std::to_string(type), 1);
  }
  host = std::make_shared<WindowedSimHost>(std::filesystem::path());
  app->SetBetweenFrames([] { host->BetweenFrames(DeliverHostCallback); });
  flipcase::StartGame(app->engine(), store, host);
  if (!flipcase::RunUntilGameStarts([] { app->RunFixedFrame(kFrameSeconds); })) {
    problem = "the game scene did not start";
    return nullptr;
  }
  for (int frame = 0; frame < 30; ++frame) app->RunFixedFrame(kFrameSeconds);
  return app.get();
}

// What every case reports beside its frame time: the window's size and the frames a second.
void ReportWindowAndRate(benchmark::State& state) {
  state.counters["width"] = gWidth;
  state.counters["height"] = gHeight;
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
  engine::Transform& turned = board->level.touchAreaList.front()->transform();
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
  state.counters["tiles"] = static_cast<double>(board->level.touchAreaList.size());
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

// Google Benchmark's own options, and --size WxH before them.
int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--size") == 0) {
    if (std::sscanf(argv[2], "%dx%d", &gWidth, &gHeight) != 2 || gWidth <= 0 || gHeight <= 0) {
      std::fprintf(stderr, "busiest_frame_bench: --size needs WxH in pixels, such as 540x960, not %s\n", argv[2]);
      return 2;
    }
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
