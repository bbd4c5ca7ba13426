// Random kills: the first dozen levels played by the driver on the SQLite file store in a child
// process (with late video callbacks between, which must pay nothing), killed (SIGKILL) at a
// random moment, then started again on the same file. The file must never be damaged, and the
// progress found must be exactly what play had confirmed: the coins that go with the level reached
// (no reward lost, none paid twice) and one unlock per level entry that unlocks (none twice).
// FLIPCASE_SOAK=N kills N times as often.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "Driver.h"
#include "WinningPlay.h"
#include "rules/ProgressSchedule.h"

namespace flipcase {
namespace {

constexpr int kLevels = 12;
constexpr int kTypes = 41;

// Runs `script` through a driver in this process; its dumps, one JSON value a line.
std::vector<nlohmann::json> Dumps(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream errors;
  {
    Driver driver(out);
    EXPECT_EQ(driver.Run(in, errors), 0) << errors.str();
  }
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

int Unlocked(const nlohmann::json& store) {
  int unlocked = 0;
  for (const auto& [key, value] : store.items()) unlocked += key.rfind("type_unlocked_", 0) == 0 && value == 1 ? 1 : 0;
  return unlocked;
}

// How many lines `file` holds so far.
int LinesIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// When a child is killed: once its output (a dump at the start of each level) has `lines` lines,
// `delay` later; never, when `lines` is negative.
struct KillMoment {
  int lines = -1;
  std::chrono::microseconds delay{0};
};

// Plays `script` on `file` in a child process, its output in `out`, killed at `moment`; returns
// once the child is gone. Counting the child's dumps places the kill in a level whatever the
// machine's speed; the delay places it within that level.
void PlayInChild(const std::string& script, const std::filesystem::path& file, const std::filesystem::path& out,
                 KillMoment moment) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::istringstream in("store file " + file.string() + "\n" + script);
    std::ofstream output(out);
    std::ostringstream errors;
    Driver driver(output);
    _exit(driver.Run(in, errors));
  }
  int status = 0;
  if (moment.lines >= 0) {
    bool ended = false;
    while (!ended && LinesIn(out) < moment.lines) {
      ended = waitpid(child, &status, WNOHANG) == child;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (ended) return;
    std::this_thread::sleep_for(moment.delay);
    kill(child, SIGKILL);
  }
  waitpid(child, &status, 0);
  if (moment.lines < 0) {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the uncut play failed";
  }
}

// GIVEN the first dozen levels played on the file store WHEN the game is killed at random moments
// and started again THEN the file opens as it is, and the level reached comes with exactly the
// coins and unlocks that play had confirmed for it.
TEST(RandomKillTest, GivenPlayKilledAtRandomMoments_ThenTheNextStartFindsExactlyWhatWasConfirmed) {
  const std::string play = WinningPlay(kLevels, false, true);
  // The coins a player holds on entering each level, from a run that is never killed.
  std::map<int, int> coinsAt;
  for (const nlohmann::json& dump : Dumps("store memory\n" + play)) {
    coinsAt[dump["level"].get<int>()] = dump["store"].value("coin_num", 0);
  }
  ASSERT_EQ(coinsAt.size(), static_cast<std::size_t>(kLevels + 1)) << "the play does not win every level";

  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("random-kills-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "uncut");
  // How long a child takes to get the game going, and to play a level: a kill falls in the start
  // or in a level, at a random moment of it.
  const auto timed = [&folder](const std::string& script) {
    const auto begun = std::chrono::steady_clock::now();
    PlayInChild(script, folder / "uncut" / "progress.db", folder / "uncut" / "out", {});
    std::filesystem::remove(folder / "uncut" / "progress.db");
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun).count();
  };
  const long started = timed("start\n");
  const long perLevel = std::max(1L, (timed(play) - started) / kLevels);

  const char* soak = std::getenv("FLIPCASE_SOAK");
#ifdef __SANITIZE_ADDRESS__
  constexpr int kKills = 12;  // each start costs the sanitizer build ten times as much
#else
  constexpr int kKills = 60;
#endif
  const int kills = kKills * std::max(1, soak != nullptr ? std::atoi(soak) : 1);
  std::mt19937 random(31);
  std::map<int, int> restartsAtLevel;
  for (int kill = 0; kill < kills; ++kill) {
    const std::filesystem::path data = folder / std::to_string(kill);
    std::filesystem::create_directories(data);
    // Lines 0: during the start; line k: in level index k − 1, the dump at its start written.
    const int lines = std::uniform_int_distribution<int>(0, kLevels)(random);
    const std::chrono::microseconds delay(
        std::uniform_int_distribution<long>(lines == 0 ? started / 2 : 0, lines == 0 ? started : perLevel)(random));
    PlayInChild(play, data / "progress.db", data / "out", {lines, delay});

    const nlohmann::json found = Dumps("store file " + (data / "progress.db").string() + "\nstart\ndump\n").back();
    const int level = found["level"].get<int>();
    SCOPED_TRACE(testing::Message() << "kill " << kill << " " << delay.count() << " µs after line " << lines
                                    << ", level index " << level);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << "the file was moved aside";
    }
    ASSERT_TRUE(coinsAt.count(level));
    EXPECT_EQ(found["store"].value("coin_num", 0), coinsAt[level]);
    EXPECT_EQ(Unlocked(found["store"]), TypesUnlockedByProgress(level, kTypes));
    ++restartsAtLevel[level];
    std::filesystem::remove_all(data);
  }
  // The kills fell across the play, not all before it began.
  EXPECT_GE(restartsAtLevel.size(), 3u);
  for (const auto& [level, restarts] : restartsAtLevel) RecordProperty("restarts_at_level_" + std::to_string(level), restarts);
}

}  // namespace
}  // namespace flipcase
