// What a frame costs while the tutorial hand loops over the still board of the first level, in a
// window of 540 × 960 (or the size given with --size WxH): the game's step, the renderer and the
// present, as the program's own loop runs them at 60 frames a second. `process_cpu_ms` is the
// whole process's processor time a frame (Mesa's threads as well), which at 60 frames a second
// is the CPU the program takes while the hand loops: 10 ms a frame is 60 % of a core. Needs a
// display of that size:
// xvfb-run -s '-screen 0 1080x1920x24' build/dev/bench/hand_frame_bench [--size 1080x1920]
#include <sys/resource.h>

#include "DesktopGameBench.h"
#include "board/GameManager.h"

namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The hand's loop (fade in, pause, swipe, fade out) over the first level's board, which stands
// still the whole time.
void BM_TutorialHandOverAStillBoard(benchmark::State& state) {
  std::string problem;
  engine::DesktopApp* app = bench::OpenGame(std::make_shared<engine::MemoryStore>(), problem);
  if (app == nullptr) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // The level's slide-in, until the hand shows.
  for (int frame = 0; frame < 600 && !GameManager::Instance()->tutorial().guideGroup.Get(); ++frame) {
    app->RunFixedFrame(bench::kFrameSeconds);
  }
  if (!GameManager::Instance()->tutorial().guideGroup.Get()) {
    state.SkipWithError("the tutorial hand did not show");
    return;
  }
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) app->RunFixedFrame(bench::kFrameSeconds);
  bench::ReportWindowAndRate(state);
  state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 /
                                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

BENCHMARK(BM_TutorialHandOverAStillBoard)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench::gWidth = 540;
  bench::gHeight = 960;
  return bench::Main(argc, argv, "hand_frame_bench");
}
