// Bounded fuzzing of the scripted driver: the scenario scripts with lines mutated (words dropped,
// doubled, swapped, numbers replaced by edge values, bytes flipped) and scripts of random bytes.
// Every run must end with status 0 or a clean "error: line N: …" (or "error: FILE:N (included from
// line N): …") and status 2: no crash, no uncaught exception, no sanitizer report, no hang. FLIPCASE_SOAK=N tries N times as many.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"

namespace flipcase {
namespace {

// Values at the edges of what the commands take, and beyond.
const char* const kEdgeValues[] = {"-1",  "0",    "1e-320", "1e9",  "4294967296", "99999999999", "nan", "-0",
                                   "x",   "",     "#",      "0x10", "2147483647", "-2147483648", "1e308",
                                   "3.5", "left", "/dump",  "/tiles/99999999999999999999"};

// A scenario script: where it lies (the files it includes lie beside it) and its lines.
struct Scenario {
  std::filesystem::path file;
  std::vector<std::string> lines;
  bool operator<(const Scenario& other) const { return file < other.file; }
};

std::vector<Scenario> ScenarioScripts() {
  std::vector<Scenario> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(FLIPCASE_SCENARIO_DIR)) {
    if (entry.path().extension() != ".script") continue;
    std::ifstream file(entry.path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    scripts.push_back({entry.path(), lines});
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// One random change to one line of `lines`.
void Mutate(std::vector<std::string>& lines, std::mt19937& random) {
  if (lines.empty()) return;
  const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  std::string& line = lines[pick(lines.size())];
  std::vector<std::string> words = Words(line);
  switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:  // a word replaced by an edge value
      if (!words.empty()) words[pick(words.size())] = kEdgeValues[pick(std::size(kEdgeValues))];
      line = Joined(words);
      break;
    case 1:  // a word dropped
      if (!words.empty()) words.erase(words.begin() + static_cast<std::ptrdiff_t>(pick(words.size())));
      line = Joined(words);
      break;
    case 2:  // a word doubled
      if (!words.empty()) words.push_back(words[pick(words.size())]);
      line = Joined(words);
      break;
    case 3:  // the line moved elsewhere
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size())), line);
      break;
    case 4:  // a byte flipped
      if (!line.empty()) line[pick(line.size())] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      break;
    default:  // a line of random bytes
      line.clear();
      for (int byte = std::uniform_int_distribution<int>(0, 40)(random); byte > 0; --byte) {
        line += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
      }
      break;
  }
}

// Runs `script`, read from `file`, through a driver; a failure message when it did not end as a
// driver must.
std::string RunChecked(const std::string& script, const std::filesystem::path& file = {}) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream errors;
  int status = -1;
  try {
    Driver driver(out);
    status = driver.Run(in, errors, file);
  } catch (const std::exception& error) {
    return std::string("an uncaught exception: ") + error.what();
  }
  if (status == 0 && errors.str().empty()) return "";
  static const std::regex kError(R"(error: (line \d+|[^\n]+:\d+ \(included from [^\n]*line \d+\)): [^\n]*\n)");
  if (status == 2 && std::regex_match(errors.str(), kError)) return "";
  return "status " + std::to_string(status) + " with " + errors.str();
}

// GIVEN the scenario scripts with one to three lines mutated, and scripts of random bytes THEN every
// run ends with status 0, or status 2 and one "error: line N:" line.
TEST(DriverFuzzTest, GivenMutatedScriptsAndRandomBytes_ThenEveryRunEndsCleanly) {
  const char* soak = std::getenv("FLIPCASE_SOAK");
  const int rounds = 12 * std::max(1, soak != nullptr ? std::atoi(soak) : 1);
  const std::vector<Scenario> scenarios = ScenarioScripts();
  ASSERT_FALSE(scenarios.empty());
  std::mt19937 random(2026);
  for (int round = 0; round < rounds; ++round) {
    const Scenario& scenario = scenarios[static_cast<std::size_t>(round) % scenarios.size()];
    std::vector<std::string> lines = scenario.lines;
    for (int change = std::uniform_int_distribution<int>(1, 3)(random); change > 0; --change) Mutate(lines, random);
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const std::string problem = RunChecked(script, scenario.file);
    EXPECT_EQ(problem, "") << "round " << round << ", script:\n" << script;

    std::string bytes;
    for (int byte = std::uniform_int_distribution<int>(0, 400)(random); byte > 0; --byte) {
      bytes += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    EXPECT_EQ(RunChecked(bytes), "") << "round " << round << ", random bytes";
  }
}

}  // namespace
}  // namespace flipcase
