// The flipcase program: plays the game in a window (the desktop program), or with `--headless`
// runs it without window, graphics or sound under the scripted driver, reading commands from a
// script file or standard input.
#include <fstream>
#include <iostream>

#include "CommandLine.h"
#include "Driver.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#if FLIPCASE_DESKTOP
#include "DesktopGame.h"
#endif

namespace {

// An empty path means standard input. The driver's return value becomes the exit status; a script
// that cannot be opened gives 1 before any command runs.
int RunHeadless(const std::string& scriptPath) {
  flipcase::Driver driver(std::cout);
  if (scriptPath.empty()) return driver.Run(std::cin, std::cerr);
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "flipcase: cannot read the script " << scriptPath << std::endl;
    return 1;
  }
  return driver.Run(script, std::cerr, scriptPath);
}

}  // namespace

int main(int argc, char** argv) {
  flipcase::CommandLine asked;
  const std::unique_ptr<CLI::App> cli = flipcase::MakeCommandLine(asked);
  // A value means the program ends here with that status; only an empty optional lets it go on.
  if (const std::optional<int> status = flipcase::ParseCommandLine(*cli, argc, argv, std::cout, std::cerr)) return *status;

  if (const auto problem = FindTableProblem()) {
    std::cerr << "flipcase: cannot start: " << *problem << std::endl;
    return 1;
  }
  if (asked.headless) {
    // Seeded before RunHeadless creates the driver, so whatever the run draws from engine::Random
    // follows the seed. Without one the generator is left as it is.
    if (asked.seed) engine::Random::Seed(*asked.seed);
    return RunHeadless(asked.script);
  }
#if FLIPCASE_DESKTOP
  flipcase::DesktopOptions options;
  options.dataDir = asked.dataDir;
  // Any name but "none" and "sim" falls through to Desktop without an error here, so a new kind of
  // host needs its own case.
  options.host = asked.host == "none" ? flipcase::DesktopHostKind::None
                 : asked.host == "sim" ? flipcase::DesktopHostKind::Sim
                                       : flipcase::DesktopHostKind::Desktop;
  options.analytics = asked.analytics;
  options.width = asked.width;
  options.height = asked.height;
  options.seed = asked.seed;
  options.reducedMotion = asked.reducedMotion;
  options.verbose = asked.verbose;
  options.screenshot = asked.screenshot;
  // A screenshot with a frame count of 0 becomes a run of 1 frame. A count of 30 stays 30, and
  // without a screenshot 0 is passed on unchanged.
  options.frames = !asked.screenshot.empty() && asked.frames == 0 ? 1 : asked.frames;
  options.script = asked.script;
  return flipcase::RunDesktop(options);
#else
  std::cerr << "flipcase: this build has no desktop program (build the dev preset); run with --headless" << std::endl;
  return 1;
#endif
}
