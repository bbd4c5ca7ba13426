// The flipcase program. `--headless` runs the game without window, graphics or sound under the
// scripted driver, reading commands from a script file or standard input.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Driver.h"
#include "content/Content.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Flipcase: pack the furniture into the suitcase."};
  bool headless = false;
  std::string scriptPath;
  cli.add_flag("--headless", headless, "run without window, graphics or sound under the scripted driver");
  cli.add_option("--script", scriptPath, "driver commands to run (default: standard input)")->check(CLI::ExistingFile);
  CLI11_PARSE(cli, argc, argv);

  if (const auto problem = FindTableProblem()) {
    std::cerr << "flipcase: cannot start: " << *problem << std::endl;
    return 1;
  }
  if (!headless) {
    std::cerr << "flipcase: only the headless backend exists so far; run with --headless" << std::endl;
    return 1;
  }
  flipcase::Driver driver(std::cout);
  if (scriptPath.empty()) return driver.Run(std::cin, std::cerr);
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "flipcase: cannot read the script " << scriptPath << std::endl;
    return 1;
  }
  return driver.Run(script, std::cerr);
}
