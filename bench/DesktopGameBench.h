// What the desktop programs' benchmarks share: the game opened once in a window of the size given
// with --size WxH (kept for every run: a program opened again in the same process draws slower on
// Mesa), and the counters every case reports beside its frame time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "GameStart.h"
#include "engine/app/DesktopApp.h"
#include "engine/store/MemoryStore.h"
#include "host/HostCallbacks.h"
#include "host/WindowedSimHost.h"

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// The window's size, pixels.
inline int gWidth = 1080;
inline int gHeight = 1920;

// The program with the game started on `store`'s progress, opened on the first call and kept;
// nullptr, with the reason in `problem`, when it cannot be.
inline engine::DesktopApp* OpenGame(const std::shared_ptr<engine::MemoryStore>& store, std::string& problem) {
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
  host = std::make_shared<WindowedSimHost>(std::filesystem::path());
  app->SetBetweenFrames([] { host->BetweenFrames(DeliverHostCallback); });
  flipcase::StartGame(app->engine(), store, host);
  if (!flipcase::RunUntilGameStarts([] { app->RunFixedFrame(kFrameSeconds); })) {
    problem = "the game scene did not start";
    return nullptr;
  }
  return app.get();
}

// What every case reports beside its frame time: the window's size and the frames a second.
inline void ReportWindowAndRate(benchmark::State& state) {
  state.counters["width"] = gWidth;
  state.counters["height"] = gHeight;
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Runs the benchmarks, taking --size WxH before Google Benchmark's own options.
inline int Main(int argc, char** argv, const char* program) {
  if (argc >= 3 && std::strcmp(argv[1], "--size") == 0) {
    if (std::sscanf(argv[2], "%dx%d", &gWidth, &gHeight) != 2 || gWidth <= 0 || gHeight <= 0) {
      std::fprintf(stderr, "%s: --size needs WxH in pixels, such as 540x960, not %s\n", program, argv[2]);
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

}  // namespace bench
