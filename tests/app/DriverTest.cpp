// The scripted driver: its settings, its dump and its refusal of bad lines.
#include "Driver.h"
#include "Dump.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sstream>

namespace flipcase {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome RunScript(const std::string& script) {
  std::ostringstream out;
  std::ostringstream errors;
  std::istringstream in(script);
  Driver driver(out);
  const int status = driver.Run(in, errors);
  return {status, out.str(), errors.str()};
}

// GIVEN settings, comments and blank lines WHEN the script dumps THEN the dump holds the stored
// values (integers as numbers, anything else as text) and the time waited.
TEST(DriverTest, GivenSettingsAndWaits_ThenTheDumpShowsThem) {
  const Outcome outcome = RunScript(
      "# progress of a player\n"
      "store memory\n"
      "set coin_num 120   # coins\n"
      "set nickname a;b 'c'\n"
      "\n"
      "start\n"
      "dump\n"
      "wait 0.5\n"
      "frames 3\n"
      "dump\n"
      "quit\n"
      "dump\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::istringstream lines(outcome.out);
  std::string started;
  std::string waited;
  std::string never;
  ASSERT_TRUE(std::getline(lines, started) && std::getline(lines, waited));
  EXPECT_FALSE(std::getline(lines, never)) << "the dump after quit ran";
  const nlohmann::json dump = nlohmann::json::parse(waited);
  EXPECT_EQ(dump["store"]["coin_num"], 120);
  EXPECT_EQ(dump["store"]["nickname"], "a;b 'c'");
  EXPECT_NEAR(dump["time"].get<double>() - nlohmann::json::parse(started)["time"].get<double>(), 0.55, 1e-6);
}

TEST(DriverTest, GivenABadLine_ThenItIsNamedWithItsNumberAndTheRunStopsWithStatus2) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"fly away\n", "error: line 1: unknown command \"fly\"\n"},
      {"start\n\nwait soon\n", "error: line 3: wait: seconds must be a number of 0 or more, not \"soon\"\n"},
      {"wait 1\n", "error: line 1: wait: the game has not started; use \"start\" first\n"},
      {"start\nset coin_num 3\n", "error: line 2: set: only before \"start\"\n"},
      {"screen 1080\n", "error: line 1: screen: expected \"screen W H\"\n"},
      {"device phone\n", "error: line 1: device: expected handheld or desktop, not \"phone\"\n"},
      {"frames 99999999999\n", "error: line 1: frames: N must be an integer, not \"99999999999\"\n"},
      {"start\nstart\n", "error: line 2: start: the game has already started\n"},
      {"callback VideoAdsClosed 0\n",
       "error: line 1: callback: the game knows no host callback \"VideoAdsClosed\" (VideoAdsReadyCallBack, "
       "VideoAdsClosedCallBack, VideoAdsSkippedCallBack, InterstitialClosedCallBack, InterstitialLoadedCallBack)\n"},
      {"start\nvideo 4\n", "error: line 2: video: PURPOSE is 0 (skip), 1 (multiply), 2 (coins) or 3 (unlock)\n"},
      {"start\nvideo -1\n", "error: line 2: video: PURPOSE is 0 (skip), 1 (multiply), 2 (coins) or 3 (unlock)\n"},
      {"start\nswipe 5 3 left\n", "error: line 2: swipe: the level has no tile at row 5, column 3\n"},
      {"start\nswipe 0 2 sideways\n", "error: line 2: swipe: DIR must be right, left, up or down, not \"sideways\"\n"},
      {"start\nswipe 0 2 left -5\n", "error: line 2: swipe: PIXELS must be 0 or more\n"},
      {"start\nswipe 0 2\n", "error: line 2: swipe: expected \"swipe ROW COL DIR [PIXELS]\"\n"},
      {"start\ndrag 1 2 3 4\n", "error: line 2: drag: expected \"drag X0 Y0 X1 Y1 FRAMES\"\n"},
      {"start\ndrag 1 2 3 4 0\n", "error: line 2: drag: FRAMES must be 1 or more\n"},
      {"start\ndrag 1 y 3 4 5\n", "error: line 2: drag: Y0 must be a number, not \"y\"\n"},
      {"start\npointer press 1 2\n", "error: line 2: pointer: expected down, move or up, not \"press\"\n"},
      {"start\npointer down 1 x\n", "error: line 2: pointer: Y must be a number, not \"x\"\n"},
      {"undo\n", "error: line 1: undo: the game has not started; use \"start\" first\n"},
      {"tap now\n", "error: line 1: tap: expected \"tap\"\n"},
      {"start\nscreenshot shot.png\n",
       "error: line 2: screenshot: the headless game draws nothing; play the script in a window\n"},
      {"start\nplay 2\n", "error: line 2: play: the headless game has no real clock; use wait, or play the script in a window\n"},
      {"start\nlocate 0\n", "error: line 2: locate: no active interface control is named \"0\"\n"},
      {"start\nlocate 0 2 1\n", "error: line 2: locate: expected \"locate ROW COL\" or \"locate NAME\"\n"},
      {"start\nwait 36000000\n",
       "error: line 2: wait: seconds must be at most 3600 (an hour of game time), not \"36000000\"\n"},
      {"seed 4294967296\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"4294967296\"\n"},
      {"seed -1\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"-1\"\n"},
      {"start\nexpect /tiles/99999999999999999999 1\n", "error: line 2: expect: the dump has no /tiles/99999999999999999999\n"},
  };
  for (const Case& tested : cases) {
    const Outcome outcome = RunScript(tested.script);
    EXPECT_EQ(outcome.status, 2) << tested.script;
    EXPECT_EQ(outcome.errors, tested.error) << tested.script;
  }
}

// GIVEN the handbook open WHEN a script drags across its cards THEN a drag up leaves the panel
// resting and the screen open, and a drag to the right pulls the panel out and closes the screen.
TEST(DriverTest, GivenTheHandbookOpen_WhenAScriptDrags_ThenItScrollsOrCloses) {
  const Outcome outcome = RunScript("set level_num 12\n"
                                    "start\n"
                                    "click handbookButton\n"
                                    "wait 1\n"
                                    "drag 540 800 540 1100 6\n"
                                    "wait 1\n"
                                    "expect /handbook/shown true\n"
                                    "expect /handbook/boardX -360\n"
                                    "drag 540 800 700 800 6\n"
                                    "wait 1\n"
                                    "expect /handbook/shown false\n");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// GIVEN lines at the edges of what the driver takes (a damaged level, a text that is not UTF-8, the
// largest seed, the shortest wait, a '#' inside a file name) THEN each does what it says.
TEST(DriverTest, GivenEdgeLines_ThenEachDoesWhatItSays) {
  const std::string folder = testing::TempDir() + "driver#edge-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const Outcome outcome = RunScript("store file " + folder + "/progress.db # kept whole\n"
                                    "set level_num -1\n"
                                    "set nickname \xff\xfe\n"
                                    "seed 4294967295\n"
                                    "start\n"
                                    "expect /level 0\n"
                                    "dump\n"
                                    "wait 1e-320\n"
                                    "dump\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::istringstream lines(outcome.out);
  std::string started;
  std::string waited;
  ASSERT_TRUE(std::getline(lines, started) && std::getline(lines, waited));
  const nlohmann::json dump = nlohmann::json::parse(waited);
  EXPECT_NEAR(dump["time"].get<double>() - nlohmann::json::parse(started)["time"].get<double>(), 1.0 / 60.0, 1e-5)
      << "the shortest wait runs one frame";
  EXPECT_EQ(dump["store"]["nickname"], "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(std::filesystem::exists(folder + "/progress.db"));
}

// GIVEN level 0 WHEN a tile and a control are located THEN each prints the screen point where swipe
// and click press: the tile's stack top, the control's centre, inside the screen.
TEST(DriverTest, GivenATileAndAControl_WhenLocated_ThenTheirScreenPointsArePrinted) {
  const Outcome outcome = RunScript("screen 540 960\nstart\nlocate 0 2\nlocate settingsButton\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::istringstream lines(outcome.out);
  std::string line;
  int points = 0;
  while (std::getline(lines, line)) {
    const nlohmann::json point = nlohmann::json::parse(line);
    EXPECT_GT(point["x"].get<double>(), 0.0);
    EXPECT_LT(point["x"].get<double>(), 540.0);
    EXPECT_GT(point["y"].get<double>(), 0.0);
    EXPECT_LT(point["y"].get<double>(), 960.0);
    ++points;
  }
  EXPECT_EQ(points, 2);
}

// GIVEN level index 5 WHEN the line `solve` prints is swiped THEN the level is complete; after a
// losing move it prints null, and the dump shows the notice and no hint for the hint control.
TEST(DriverTest, GivenAPosition_WhenSolved_ThenThePrintedLineWinsOrIsNullWhenLost) {
  const std::string setup = "seed 5\nset level_num 5\nset has_rate 1\nstart\n";
  const Outcome solved = RunScript(setup + "solve\n");
  ASSERT_EQ(solved.status, 0) << solved.errors;
  const nlohmann::json line = nlohmann::json::parse(solved.out);
  ASSERT_TRUE(line.is_array());
  std::string play = setup;
  for (const nlohmann::json& move : line) {
    std::string direction = move["direction"].get<std::string>();
    direction[0] = static_cast<char>(std::tolower(direction[0]));
    play += "swipe " + std::to_string(move["row"].get<int>()) + " " + std::to_string(move["col"].get<int>()) + " " +
            direction + "\nwait 0.6\n";
  }
  const Outcome won = RunScript(play + "dump\n");
  ASSERT_EQ(won.status, 0) << won.errors;
  EXPECT_TRUE(nlohmann::json::parse(won.out)["complete"].get<bool>());

  const Outcome lost = RunScript(setup + "swipe 3 3 up\nwait 1\nsolve\nclick hintButton\ndump\n");
  ASSERT_EQ(lost.status, 0) << lost.errors;
  std::istringstream printed(lost.out);
  std::string first;
  std::string second;
  std::getline(printed, first);
  std::getline(printed, second);
  EXPECT_EQ(first, "null");
  const nlohmann::json dump = nlohmann::json::parse(second);
  EXPECT_TRUE(dump["deadNotice"].get<bool>());
  EXPECT_FALSE(dump["hint"]["shown"].get<bool>());
}

// GIVEN no host WHEN a video is asked for THEN nothing reaches a host, no purpose is set (no video is
// ready), and the dump still lists the events the game logged.
TEST(DriverTest, GivenNoHost_ThenTheDumpShowsTheLoggedEventsAndNoHostCalls) {
  const Outcome outcome = RunScript("host none\nvideo-ready 1\nstart\nvideo 0\ndump\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  const nlohmann::json dump = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(dump["hostCalls"], nlohmann::json::array());
  EXPECT_EQ(dump["videoAdsType"], -1);
  EXPECT_EQ(dump["events"].back(), nlohmann::json({"Level", "level_play_1_50", "level_1"}));
}

// GIVEN the sim host asked for vibrations among other calls THEN the dump lists their milliseconds.
TEST(DumpTest, GivenVibrateCalls_ThenVibrationsListTheirMilliseconds) {
  SimHost host;
  host.Call("vibrate", {std::int64_t{20}});
  host.Call("internalRating", {});
  host.Call("vibrate", {std::int64_t{50}});
  const nlohmann::json dump = DumpState({nullptr, nullptr, &host, nullptr, nullptr});
  EXPECT_EQ(dump["vibrations"], nlohmann::json({20, 50}));
  EXPECT_EQ(dump["hostCalls"].size(), 3u);
}

}  // namespace
}  // namespace flipcase
