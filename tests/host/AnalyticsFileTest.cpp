// The analytics file the desktop program's hosts keep: JSON lines appended after what the file
// held, and the cap that moves a full file aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "host/AnalyticsFile.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> ReadLines(const fs::path& file) {
  std::ifstream read(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(read, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<HostArgument> Event(int number) {
  return {std::string("Level"), std::string("level_play_1_50"), "level_" + std::to_string(number)};
}

class AnalyticsFileTest : public testing::Test {
 protected:
  TestFolder testFolder;
  const fs::path& folder = testFolder.path();
  const fs::path file = folder / "analytics.jsonl";
};

// GIVEN a file that holds a line WHEN two events are appended THEN it holds one JSON line each,
// with the time, category, name and value, after what it held before.
TEST_F(AnalyticsFileTest, EventsAreAppendedAsJsonLines) {
  std::ofstream(file) << "{\"earlier\":true}\n";
  {
    AnalyticsFile analytics(file);
    analytics.Append({std::string("Level"), std::string("level_play_1_50"), std::string("level_1")});
    analytics.Append({std::string("Resource"), std::string("resource_book"), std::string("book_0")});
  }
  const std::vector<nlohmann::json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["earlier"], true);
  EXPECT_EQ(lines[1]["category"], "Level");
  EXPECT_EQ(lines[1]["name"], "level_play_1_50");
  EXPECT_EQ(lines[1]["value"], "level_1");
  EXPECT_EQ(lines[2]["value"], "book_0");
  EXPECT_TRUE(lines[2]["time"].is_number());
}

// GIVEN a cap of a few lines WHEN many events are appended THEN neither the file nor the one
// kept before it passes the cap, the previous one (FILE.1) holds the events just before the
// file's, and the latest event is the file's last line.
TEST_F(AnalyticsFileTest, AFullFileIsMovedAsideAndAFreshOneStarted) {
  constexpr std::uintmax_t kCap = 600;
  {
    AnalyticsFile analytics(file, kCap);
    for (int number = 1; number <= 40; ++number) analytics.Append(Event(number));
  }
  const fs::path previous = AnalyticsFile::PreviousOf(file);
  EXPECT_EQ(previous.filename(), "analytics.jsonl.1");
  EXPECT_LE(fs::file_size(file), kCap);
  EXPECT_LE(fs::file_size(previous), kCap);
  const std::vector<nlohmann::json> current = ReadLines(file);
  const std::vector<nlohmann::json> before = ReadLines(previous);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(current.back()["value"], "level_40");
  const int firstOfFile = std::stoi(current.front()["value"].get<std::string>().substr(6));
  EXPECT_EQ(before.back()["value"], "level_" + std::to_string(firstOfFile - 1));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// GIVEN a file already at the cap from an earlier run WHEN the next run appends THEN it goes
// aside first, whole, and the new event starts the fresh file.
TEST_F(AnalyticsFileTest, AFileFullFromAnEarlierRunIsMovedAsideAtTheFirstEvent) {
  const std::string earlier(100, 'x');
  std::ofstream(file) << earlier << '\n';
  {
    AnalyticsFile analytics(file, 120);
    analytics.Append(Event(1));
  }
  std::ifstream read(AnalyticsFile::PreviousOf(file));
  std::string kept;
  std::getline(read, kept);
  EXPECT_EQ(kept, earlier);
  const std::vector<nlohmann::json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["value"], "level_1");
}

// GIVEN an empty path, or a path in a folder that does not exist WHEN events are appended THEN
// nothing is written, and for the bad path one log line says so, once.
TEST_F(AnalyticsFileTest, NoPathKeepsNothingAndABadPathSaysSoOnce) {
  engine::Log::Clear();
  AnalyticsFile none{fs::path()};
  none.Append(Event(1));
  EXPECT_TRUE(engine::Log::Lines().empty());

  const fs::path bad = folder / "missing" / "analytics.jsonl";
  AnalyticsFile analytics(bad);
  analytics.Append(Event(1));
  analytics.Append(Event(2));
  EXPECT_FALSE(fs::exists(bad));
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_NE(engine::Log::Lines()[0].find("analytics: cannot open " + bad.string()), std::string::npos);
}

}  // namespace
