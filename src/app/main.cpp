// The flipcase program. Until the desktop backend and the game's scenes exist it runs the engine
// headless for a number of frames and reports the game time that passed.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "content/Content.h"
#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Flipcase: pack the furniture into the suitcase."};
  bool headless = false;
  int frames = 60;
  cli.add_flag("--headless", headless, "run without window, graphics or sound (the only backend so far)");
  cli.add_option("--frames", frames, "frames to run")->check(CLI::NonNegativeNumber);
  CLI11_PARSE(cli, argc, argv);

  if (const auto problem = FindTableProblem()) {
    std::fprintf(stderr, "flipcase: cannot start: %s\n", problem->c_str());
    return 1;
  }

  platform::Log::SetEcho(true);
  platform::HeadlessApp app;
  app.RunFrames(frames);
  std::printf("flipcase: ran %d headless frames (%.3f s of game time); the game's scenes come next\n", frames,
              app.engine().time().time());
  return 0;
}
