// The program's command line: what each option sets, one-line errors with status 2 for bad options
// and values, and a help that gives every option one line with its meaning.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace flipcase {
namespace {

struct Parsed {
  std::optional<int> status;
  CommandLine asked;
  std::string out;
  std::string errors;
};

Parsed Parse(const std::vector<std::string>& arguments) {
  Parsed parsed;
  const std::unique_ptr<CLI::App> cli = MakeCommandLine(parsed.asked);
  std::vector<const char*> argv{"flipcase"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream errors;
  parsed.status = ParseCommandLine(*cli, static_cast<int>(argv.size()), argv.data(), out, errors);
  parsed.out = out.str();
  parsed.errors = errors.str();
  return parsed;
}

// GIVEN good options WHEN parsed THEN the program runs with what they say.
TEST(CommandLineTest, GoodOptionsSetWhatTheySay) {
  const std::string script = (std::filesystem::path(testing::TempDir()) / ("command_line-" + std::to_string(getpid()) + ".play")).string();
  std::ofstream(script) << "frames 1\n";
  struct Case {
    std::vector<std::string> arguments;
    std::function<bool(const CommandLine&)> holds;
  };
  const Case cases[] = {
      {{}, [](const CommandLine& c) { return !c.headless && c.host == "desktop" && c.width == 540 && c.height == 960; }},
      {{"--size", "600x1000", "--host", "sim"}, [](const CommandLine& c) { return c.width == 600 && c.height == 1000 && c.host == "sim"; }},
      {{"--size", "270x480"}, [](const CommandLine& c) { return c.width == 270 && c.height == 480; }},
      {{"--analytics", "events.jsonl", "--data-dir", "/tmp/f"},
       [](const CommandLine& c) { return c.analytics == "events.jsonl" && c.dataDir == "/tmp/f"; }},
      {{"--screenshot", "x.png", "--frames", "30", "--seed", "7"},
       [](const CommandLine& c) { return c.screenshot == "x.png" && c.frames == 30 && c.seed == 7u; }},
      // Decimal digits are read as decimal, a leading 0 too.
      {{"--frames", "010", "--seed", "010"}, [](const CommandLine& c) { return c.frames == 10 && c.seed == 10u; }},
      {{"--seed", "0"}, [](const CommandLine& c) { return c.seed == 0u; }},
      {{"--seed", "4294967295"}, [](const CommandLine& c) { return c.seed == 4294967295u; }},
      {{"--size", "16384x16384"}, [](const CommandLine& c) { return c.width == 16384 && c.height == 16384; }},
      {{"--size", "0540x0960"}, [](const CommandLine& c) { return c.width == 540 && c.height == 960; }},
      {{"--headless", "--script", script}, [&](const CommandLine& c) { return c.headless && c.script == script; }},
      {{}, [](const CommandLine& c) { return !c.reducedMotion; }},
      {{"--reduced-motion"}, [](const CommandLine& c) { return c.reducedMotion; }},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(parsed.status, std::nullopt) << parsed.errors;
    EXPECT_TRUE(c.holds(parsed.asked));
    EXPECT_EQ(parsed.errors, "");
  }
}

// GIVEN a bad option or a bad value WHEN parsed THEN the program stops with status 2 and one line
// on the error stream that names what was wrong and points to --help.
TEST(CommandLineTest, ABadOptionOrValueIsOneLineAndStatus2) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--host", "web"}, "--host"},
      {{"--size", "100x100"}, "at least 270x480"},
      {{"--size", "wide"}, "--size"},
      {{"--size", "2147483647x2147483647"}, "at most 16384x16384"},
      {{"--size", "99999x99999"}, "at most 16384x16384"},
      {{"--size", "16385x960"}, "at most 16384x16384"},
      {{"--size", "540x16385"}, "at most 16384x16384"},
      {{"--size", "99999999999999999999x960"}, "--size"},
      {{"--size", " 540x960"}, "--size"},
      {{"--size", "540x+960"}, "--size"},
      {{"--frames", " 5"}, "--frames"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--seed", "x"}, "--seed"},
      {{"--seed", ""}, "0 … 4294967295"},
      {{"--seed", "0x10"}, "0 … 4294967295"},
      {{"--seed", " 5"}, "0 … 4294967295"},
      {{"--seed", "+5"}, "0 … 4294967295"},
      {{"--seed", "-1"}, "0 … 4294967295"},
      {{"--seed", "4294967296"}, "0 … 4294967295"},
      {{"--script", "/no/such/file"}, "--script"},
      {{"--data-dir"}, "--data-dir"},
      {{"--headless", "--host", "sim"}, "--headless excludes --host"},
      {{"--headless", "--reduced-motion"}, "--headless excludes --reduced-motion"},
  };
  for (const auto& [arguments, named] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.status, 2);
    EXPECT_EQ(parsed.out, "");
    EXPECT_TRUE(std::regex_match(parsed.errors, std::regex("flipcase: [^\n]+; see --help\n"))) << parsed.errors;
    EXPECT_NE(parsed.errors.find(named), std::string::npos) << parsed.errors;
  }
}

// GIVEN --help WHEN parsed THEN it goes to the output with status 0, every option on a line of its
// own that starts with its names and ends with its meaning, and no option on two lines.
TEST(CommandLineTest, TheHelpGivesEachOptionOneLine) {
  const Parsed parsed = Parse({"--help"});
  EXPECT_EQ(parsed.status, 0);
  EXPECT_EQ(parsed.errors, "");
  CommandLine unused;
  const std::unique_ptr<CLI::App> cli = MakeCommandLine(unused);
  std::istringstream lines(parsed.out);
  std::vector<std::string> named;
  // Two spaces, the names and the value, at least two spaces, the meaning.
  const std::regex optionLine(R"(  (-h,)?(--[a-z-]+)( \S+)? {2,}\S.*\S)");
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) != 0) continue;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, optionLine)) << line;
    named.push_back(match[2]);
    EXPECT_LE(line.size(), 80u) << line;
  }
  std::vector<std::string> options;
  for (const CLI::Option* option : cli->get_options()) options.push_back("--" + option->get_lnames().at(0));
  EXPECT_EQ(named, options);
  EXPECT_EQ(Parse({"--version"}).out, ProgramVersion() + "\n");
}

}  // namespace
}  // namespace flipcase
