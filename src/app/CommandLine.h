// The flipcase program's command line: its options with their meanings and checks, a help that
// gives each option one line, and errors of one line. The man page (tools/manpage) is written
// from the same options.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flipcase {

// What the command line asked for.
struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dataDir;
  std::string host = "desktop";
  std::string analytics;
  int width = 540;  // window size, pixels
  int height = 960;
  std::string screenshot;
  int frames = 0;
  std::optional<std::uint32_t> seed;
  bool reducedMotion = false;
  bool verbose = false;
};

// "flipcase 0.1".
std::string ProgramVersion();

// A key of the window and what it does, for the help and the man page.
struct WindowKey {
  const char* keys;
  const char* meaning;
};
std::vector<WindowKey> WindowKeys();

// The program's options, each writing what it is given into `into`, which must outlive them.
std::unique_ptr<CLI::App> MakeCommandLine(CommandLine& into);

// Parses the arguments. Empty when the program should run; otherwise the exit status, after the
// help or the version went to `out` (0), or the one line "flipcase: <reason>; see --help" to
// `errors` (2) for a bad option or value.
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& errors);

}  // namespace flipcase
