// The flipcase program: plays the game in a window (the desktop program), or with `--headless`
// runs it without window, graphics or sound under the scripted driver, reading commands from a
// script file or standard input.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "Driver.h"
#include "content/Content.h"
#include "platform/core/Random.h"
#if FLIPCASE_DESKTOP
#include "DesktopGame.h"
#endif

namespace {

// "WxH" in pixels, both above 0.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  try {
    std::size_t usedWidth = 0;
    std::size_t usedHeight = 0;
    const int width = std::stoi(text.substr(0, cross), &usedWidth);
    const int height = std::stoi(text.substr(cross + 1), &usedHeight);
    if (usedWidth != cross || usedHeight != text.size() - cross - 1 || width <= 0 || height <= 0) return std::nullopt;
    return std::pair(width, height);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int RunHeadless(const std::string& scriptPath) {
  flipcase::Driver driver(std::cout);
  if (scriptPath.empty()) return driver.Run(std::cin, std::cerr);
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "flipcase: cannot read the script " << scriptPath << std::endl;
    return 1;
  }
  return driver.Run(script, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Flipcase: pack the furniture into the suitcase."};
  cli.set_version_flag("--version", "flipcase " FLIPCASE_VERSION);
  bool headless = false;
  std::string scriptPath;
  std::string dataDir;
  std::string host = "desktop";
  std::string analytics;
  std::string size = "540x960";
  std::string screenshot;
  int frames = 0;
  std::optional<std::uint32_t> seed;
  CLI::Option* headlessFlag =
      cli.add_flag("--headless", headless, "run without window, graphics or sound under the scripted driver");
  cli.add_option("--script", scriptPath,
                 "with --headless, driver commands to run (default: standard input); otherwise a play script (driver "
                 "commands and screenshot FILE) to follow on a fixed clock of 1/60 s frames")
      ->check(CLI::ExistingFile);
  cli.add_option("--data-dir", dataDir, "where progress is kept (default: $XDG_DATA_HOME/flipcase)")->excludes(headlessFlag);
  cli.add_option("--host", host,
                 "the host: desktop (no ads: rewarded videos granted at once), sim (ads shown as overlays, analytics "
                 "kept) or none")
      ->check(CLI::IsMember({"none", "desktop", "sim"}))
      ->excludes(headlessFlag);
  cli.add_option("--analytics", analytics, "append the host's analytics events to FILE as JSON lines")->excludes(headlessFlag);
  cli.add_option("--size", size, "window size WxH in pixels")->excludes(headlessFlag);
  cli.add_option("--screenshot", screenshot, "write the last frame as a PNG to FILE and exit (after --frames, default 1)")
      ->excludes(headlessFlag);
  cli.add_option("--frames", frames, "render N frames on a fixed clock of 1/60 s, then exit")
      ->check(CLI::PositiveNumber)
      ->excludes(headlessFlag);
  cli.add_option("--seed", seed, "seed the random generator");
  CLI11_PARSE(cli, argc, argv);

  if (const auto problem = FindTableProblem()) {
    std::cerr << "flipcase: cannot start: " << *problem << std::endl;
    return 1;
  }
  if (headless) {
    if (seed) platform::Random::Seed(*seed);
    return RunHeadless(scriptPath);
  }
  const auto windowSize = ParseSize(size);
  if (!windowSize) {
    std::cerr << "flipcase: --size: expected WxH in pixels, like 540x960, not \"" << size << "\"" << std::endl;
    return 1;
  }
#if FLIPCASE_DESKTOP
  flipcase::DesktopOptions options;
  options.dataDir = dataDir;
  options.host = host == "none" ? flipcase::DesktopHostKind::None
                 : host == "sim"  ? flipcase::DesktopHostKind::Sim
                                  : flipcase::DesktopHostKind::Desktop;
  options.analytics = analytics;
  options.width = windowSize->first;
  options.height = windowSize->second;
  options.seed = seed;
  options.screenshot = screenshot;
  options.frames = !screenshot.empty() && frames == 0 ? 1 : frames;
  options.script = scriptPath;
  return flipcase::RunDesktop(options);
#else
  std::cerr << "flipcase: this build has no desktop program (build the dev preset); run with --headless" << std::endl;
  return 1;
#endif
}
