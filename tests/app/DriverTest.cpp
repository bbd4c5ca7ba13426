// The scripted driver: its settings, its dump and its refusal of bad lines.
#include "Driver.h"
#include "Dump.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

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
      {"fly away\n", "error: line 1: unknown command \"fly\" (\"help\" lists them)\n"},
      {"start\n\nwait soon\n", "error: line 3: wait: seconds must be a number of 0 or more, not \"soon\"\n"},
      {"wait 1\n", "error: line 1: wait: the game has not started; use \"start\" first\n"},
      {"start\nset coin_num 3\n", "error: line 2: set: the game has already started\n"},
      {"start\nhost sim\n", "error: line 2: host: the game has already started\n"},
      {"screen 1080\n", "error: line 1: screen: expected \"screen W H\"\n"},
      {"device phone\n", "error: line 1: device: expected handheld or desktop, not \"phone\"\n"},
      {"start\nframes 99999999999\n", "error: line 2: frames: N must be an integer, not \"99999999999\"\n"},
      {"start\nstart\n", "error: line 2: start: the game has already started\n"},
      {"tap\n", "error: line 1: tap: the game has not started; use \"start\" first\n"},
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
      {"start\nlocate 0 2 1 2\n", "error: line 2: locate: expected \"locate ROW COL [DIR]\" or \"locate NAME\"\n"},
      {"start\nlocate 0 2 1\n", "error: line 2: locate: DIR must be right, left, up or down, not \"1\"\n"},
      {"start\nwait 36000000\n",
       "error: line 2: wait: seconds must be at most 3600 (an hour of game time), not \"36000000\"\n"},
      {"seed 4294967296\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"4294967296\"\n"},
      {"seed -1\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"-1\"\n"},
      {"seed 0x10\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"0x10\"\n"},
      {"seed +5\n", "error: line 1: seed: N must be an integer of 0 … 4294967295, not \"+5\"\n"},
      {"start\nexpect /tiles/99999999999999999999 1\n",
       "error: line 2: expect: the dump can have no /tiles/99999999999999999999 (/tiles is an array, indexed 0, 1, 2 …)\n"},
      {"start\nexpect /screens/completRoot true\n",
       "error: line 2: expect: the dump has no /screens/completRoot (/screens has no \"completRoot\")\n"},
      {"start\nexpect /level/0 1\n", "error: line 2: expect: the dump can have no /level/0 (/level is a number)\n"},
      // wait-until: the time limit reached, by default or as told, on a value or on nothing yet.
      {"start\nwait-until /screens/completeRoot true\n",
       "error: line 2: wait-until /screens/completeRoot: still false after 10 s (waiting for true)\n"},
      {"start\nwait-until /hint {\"shown\": true, \"tile\": \"\", \"direction\": \"\"} 0.5\n",
       "error: line 2: wait-until /hint: still {\"direction\":\"\",\"shown\":false,\"tile\":\"\"} after 0.5 s (waiting for "
       "{\"direction\":\"\",\"shown\":true,\"tile\":\"\"})\n"},
      {"start\nwait-until /events/40/0 \"Level\" 2\n",
       "error: line 2: wait-until /events/40/0: still nothing after 2 s (waiting for \"Level\"; /events has 3 entries)\n"},
      {"start\nwait-until /screens/completRoot true 1\n",
       "error: line 2: wait-until /screens/completRoot: still nothing after 1 s (waiting for true; /screens has no "
       "\"completRoot\")\n"},
      {"set has_rate 1\nstart\nback\nwait 0.5\nclick exitButton\nwait-until /level 1\n",
       "error: line 6: wait-until /level: still 0 after 0 s (waiting for 1; the game has quit)\n"},
      // wait-until: what it refuses at once.
      {"start\nwait-until /tiles/first/empty true\n",
       "error: line 2: wait-until: the dump can have no /tiles/first/empty (/tiles is an array, indexed 0, 1, 2 …)\n"},
      {"start\nwait-until /level/0 1\n", "error: line 2: wait-until: the dump can have no /level/0 (/level is a number)\n"},
      {"start\nwait-until /level 1 0\n", "error: line 2: wait-until: TIMEOUT must be a number above 0, not \"0\"\n"},
      {"start\nwait-until /level 1 -2\n", "error: line 2: wait-until: TIMEOUT must be a number above 0, not \"-2\"\n"},
      {"start\nwait-until /level 1 soon\n", "error: line 2: wait-until: TIMEOUT must be a number above 0, not \"soon\"\n"},
      {"start\nwait-until /level 1 3601\n",
       "error: line 2: wait-until: TIMEOUT must be at most 3600 (an hour of game time), not \"3601\"\n"},
      {"start\nwait-until /level one\n", "error: line 2: wait-until: one is not a JSON value\n"},
      {"start\nwait-until level 1\n", "error: line 2: wait-until: level is not a JSON pointer (like /tiles/0/empty)\n"},
      {"start\nwait-until /level\n", "error: line 2: wait-until: expected \"wait-until /json/pointer VALUE… [TIMEOUT]\"\n"},
      {"wait-until /level 0\n", "error: line 1: wait-until: the game has not started; use \"start\" first\n"},
  };
  for (const Case& tested : cases) {
    const Outcome outcome = RunScript(tested.script);
    EXPECT_EQ(outcome.status, 2) << tested.script;
    EXPECT_EQ(outcome.errors, tested.error) << tested.script;
  }
}

// GIVEN script lines up to 64 KiB long, or one byte longer, with or without a newline at the end
// WHEN the driver reads them THEN it carries out those that fit and stops at the longer one with
// its number and status 2, having read no more of it than the bound.
TEST(DriverTest, GivenALineLongerThanTheBound_ThenItIsRefusedWithItsNumber) {
  const std::string longest = "# " + std::string(kLongestLineBytes - 2, 'x');
  struct Case {
    std::string script;
    int status;
    std::string errors;
  };
  const std::string tooLong = "error: line 2: the line is longer than 65536 bytes\n";
  const Case cases[] = {
      {"seed 1\n" + longest + "\ndump\n", 0, ""},
      {"seed 1\n" + longest, 0, ""},
      {"seed 1\n" + longest + "x\ndump\n", 2, tooLong},
      {"seed 1\n" + longest + "x", 2, tooLong},
      {"seed 1\n" + std::string(10 * kLongestLineBytes, '\0'), 2, tooLong},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.script.size());
    const Outcome outcome = RunScript(tested.script);
    EXPECT_EQ(outcome.status, tested.status);
    EXPECT_EQ(outcome.errors, tested.errors);
  }
}

// The game clock's time in each line `dump` printed.
std::vector<double> DumpTimes(const std::string& out) {
  std::vector<double> times;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) times.push_back(nlohmann::json::parse(line)["time"].get<double>());
  return times;
}

// GIVEN a fresh player's first level, whose tutorial hand shows a little after the start WHEN a
// script waits until the dump shows it THEN the wait ends in the first frame that shows it (one
// frame fewer does not), and a wait for what already holds runs no frame at all.
TEST(DriverTest, GivenAValueToWaitFor_WhenItHolds_ThenWaitUntilStopsAtOnce) {
  const Outcome waited = RunScript("seed 3\nstart\ndump\nwait-until /guide/shown true\ndump\n"
                                   "wait-until /guide {\"shown\": true, \"tile\": \"TouchArea_1\", \"direction\": \"Left\"} 1\n"
                                   "wait-until /level 0\ndump\n");
  ASSERT_EQ(waited.status, 0) << waited.errors;
  const std::vector<double> times = DumpTimes(waited.out);
  ASSERT_EQ(times.size(), 3u);
  const long frames = std::lround((times[1] - times[0]) * 60.0);
  ASSERT_GE(frames, 1) << "the hand shows at once";
  EXPECT_EQ(times[2], times[1]) << "waits for what holds ran frames";

  const Outcome sooner =
      RunScript("seed 3\nstart\nframes " + std::to_string(frames - 1) + "\nexpect /guide/shown false\n");
  EXPECT_EQ(sooner.status, 0) << "the hand showed sooner than the wait ended: " << sooner.errors;
}

// A fresh folder of script files, each written from its name and its lines.
std::filesystem::path ScriptFolder(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
  const std::filesystem::path folder = testing::TempDir() + name + "-" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  for (const auto& [file, lines] : files) {
    std::filesystem::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << lines;
  }
  return folder;
}

Outcome RunScriptFile(const std::filesystem::path& file) {
  std::ostringstream out;
  std::ostringstream errors;
  std::ifstream in(file);
  Driver driver(out);
  const int status = driver.Run(in, errors, file);
  return {status, out.str(), errors.str()};
}

// GIVEN a script that includes a file beside it, which includes one beside itself, and a file named
// by its absolute path from standard input THEN their lines run in place: the waits of the
// included files are in the time the script dumps after them, and what they print comes between.
TEST(DriverTest, GivenIncludedFiles_ThenTheirLinesRunInPlace) {
  const std::filesystem::path folder =
      ScriptFolder("driver-include", {{"main.script", "start\ndump\ninclude levels/first level.script\ndump\n"},
                                      {"levels/first level.script", "frames 6\ninclude more.script\nexpect /level 0\n"},
                                      {"levels/more.script", "# more waiting\nwait 0.5\nsolve\n"}});
  const Outcome outcome = RunScriptFile(folder / "main.script");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::istringstream lines(outcome.out);
  std::string before;
  std::string solved;
  std::string after;
  ASSERT_TRUE(std::getline(lines, before) && std::getline(lines, solved) && std::getline(lines, after)) << outcome.out;
  EXPECT_TRUE(nlohmann::json::parse(solved).is_array()) << solved;
  EXPECT_NEAR(nlohmann::json::parse(after)["time"].get<double>() - nlohmann::json::parse(before)["time"].get<double>(),
              0.6, 1e-6);

  const Outcome fromInput = RunScript("start\ninclude " + (folder / "levels" / "more.script").string() + "\n");
  EXPECT_EQ(fromInput.status, 0) << fromInput.errors;
}

// GIVEN included files with a bad line, in a cycle, nested too deep or missing THEN the error names
// the included file and its line, and each file that included it, out to the script's line.
TEST(DriverTest, GivenABadIncludedFile_ThenTheErrorNamesItsFileAndLine) {
  std::vector<std::pair<std::string, std::string>> chain;
  for (int depth = 0; depth <= 9; ++depth) {
    chain.emplace_back("deep" + std::to_string(depth) + ".script", "include deep" + std::to_string(depth + 1) + ".script\n");
  }
  const std::filesystem::path deep = ScriptFolder("driver-include-deep", chain);
  const std::filesystem::path folder =
      ScriptFolder("driver-include-bad", {{"bad.script", "start\n\ninclude sub/inner.script\n"},
                                          {"sub/inner.script", "# level 0\nexpect /level 0\nexpect /level 7\n"},
                                          {"cycle.script", "include sub/back.script\n"},
                                          {"sub/back.script", "# back again\ninclude ../cycle.script\n"},
                                          {"missing.script", "include nowhere.script\n"},
                                          {"folder.script", "include sub\n"}});
  struct Case {
    std::filesystem::path script;
    std::string error;
  };
  const Case cases[] = {
      {folder / "bad.script", "error: sub/inner.script:3 (included from line 3): expect: /level is 0, not 7\n"},
      {folder / "cycle.script",
       "error: sub/back.script:2 (included from line 1): include: ../cycle.script is being read already (an include "
       "cycle)\n"},
      {folder / "missing.script", "error: line 1: include: there is no file " + (folder / "nowhere.script").string() + "\n"},
      {folder / "folder.script", "error: line 1: include: " + (folder / "sub").string() + " is a folder, not a script\n"},
      {deep / "deep0.script",
       "error: deep8.script:1 (included from deep7.script:1, from deep6.script:1, from deep5.script:1, from "
       "deep4.script:1, from deep3.script:1, from deep2.script:1, from deep1.script:1, from line 1): include: more "
       "than 8 files included in each other\n"},
  };
  for (const Case& tested : cases) {
    const Outcome outcome = RunScriptFile(tested.script);
    EXPECT_EQ(outcome.status, 2) << tested.script;
    EXPECT_EQ(outcome.errors, tested.error) << tested.script;
  }
}

// GIVEN a command with words its usage does not take THEN the error quotes the usage of the
// command's table, each of its forms.
TEST(DriverTest, GivenWordsTheUsageDoesNotTake_ThenTheErrorQuotesTheUsage) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"store\n", "store: expected \"store memory\" or \"store file PATH\""},
      {"store disk\n", "store: expected \"store memory\" or \"store file PATH\""},
      {"store file a b\n", "store: expected \"store memory\" or \"store file PATH\""},
      {"host web\n", "host: expected \"host none\", \"host desktop\" or \"host sim\""},
      {"host\n", "host: expected \"host none\", \"host desktop\" or \"host sim\""},
      {"video-ready 2\n", "video-ready: expected \"video-ready 0\" or \"video-ready 1\""},
      {"interstitial-ready 1 1\n", "interstitial-ready: expected \"interstitial-ready 0\" or \"interstitial-ready 1\""},
      {"set coin_num\n", "set: expected \"set KEY VALUE…\""},
      {"expect /level\n", "expect: expected \"expect /json/pointer VALUE…\""},
      {"callback\n", "callback: expected \"callback NAME [TEXT…]\""},
      {"start\nswipe 0 2 left 60 1\n", "swipe: expected \"swipe ROW COL DIR [PIXELS]\""},
      {"quit now\n", "quit: expected \"quit\""},
  };
  for (const Case& tested : cases) {
    const Outcome outcome = RunScript(tested.script);
    EXPECT_EQ(outcome.status, 2) << tested.script;
    EXPECT_NE(outcome.errors.find(std::string(": ") + tested.error + "\n"), std::string::npos)
        << tested.script << outcome.errors;
  }
}

// GIVEN the table of commands WHEN a script asks for help THEN it prints a line a command, in the
// table's order, with its usage, when it may run and its meaning; no name is listed twice, and the
// dispatcher knows every name.
TEST(DriverTest, GivenTheHelpCommand_ThenItListsEveryCommandOfTheTable) {
  const Outcome outcome = RunScript("help\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.out, Driver::Help());
  std::istringstream lines(outcome.out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));  // the heading
  std::set<std::string_view> names;
  for (const CommandUsage& usage : Driver::Commands()) {
    ASSERT_TRUE(std::getline(lines, line)) << "no line for " << usage.name;
    const std::string spelled =
        "  " + std::string(usage.name) + (usage.arguments.empty() ? "" : " ") + std::string(usage.arguments) + "  ";
    EXPECT_EQ(line.rfind(spelled, 0), 0u) << line;
    const char* time = usage.time == CommandTime::BeforeStart  ? "  before start  "
                       : usage.time == CommandTime::AfterStart ? "  after start   "
                                                                : "  any time      ";
    EXPECT_NE(line.find(time), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(usage.meaning)) << line;
    EXPECT_TRUE(names.insert(usage.name).second) << usage.name << " is listed twice";
    EXPECT_EQ(RunScript(std::string(usage.name) + "\n").errors.find("unknown command"), std::string::npos) << usage.name;
  }
  EXPECT_FALSE(std::getline(lines, line)) << "a line for no command: " << line;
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


// The dump's entry of the text at `path`, or null.
nlohmann::json TextAt(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& text : dump["texts"]) {
    if (text["path"] == path) return text;
  }
  return nullptr;
}

// GIVEN level 1 at rest on a 1080 × 1920 screen (1.5 pixels a design unit) WHEN dumped, and again
// with the exit popup open THEN `texts` gives the stage caption's two lines of 46 units as a box of
// 2 × 1.2 × 46 × 1.5 pixels inside the screen, in its ink, over nothing, and the tip's line with
// its white outline drawn 3 × 1.5 pixels wide at the outline's alpha; with the popup open the
// caption lies under the popup's backdrop, and the popup's answer does not.
TEST(DumpTest, GivenTheHudAndAPopup_ThenTextsGiveTheirBoxesColoursAndWhatLiesOverThem) {
  const Outcome outcome = RunScript("start\nwait 1\ndump\nback\nframes 1\nwait 0.8\ndump\n");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::istringstream lines(outcome.out);
  std::string rest;
  std::string popup;
  std::getline(lines, rest);
  std::getline(lines, popup);
  const nlohmann::json caption = TextAt(nlohmann::json::parse(rest), "Canvas/GameRoot/levelText");
  ASSERT_FALSE(caption.is_null()) << rest;
  EXPECT_EQ(caption["text"], "STAGE\n1");
  EXPECT_EQ(caption["color"], nlohmann::json({0.27, 0.24, 0.33, 1.0}));
  EXPECT_EQ(caption["under"], "");
  EXPECT_NEAR(caption["rect"][3].get<double>(), 2 * 1.2 * 46 * 1.5, 1e-3);
  EXPECT_NEAR(caption["fontSize"].get<double>(), 46 * 1.5, 1e-3);
  EXPECT_GE(caption["rect"][0].get<double>(), 0.0);
  EXPECT_LE(caption["rect"][0].get<double>() + caption["rect"][2].get<double>(), 1080.0);
  EXPECT_LE(caption["rect"][1].get<double>() + caption["rect"][3].get<double>(), 1920.0);
  const nlohmann::json tip = TextAt(nlohmann::json::parse(rest), "Canvas/GameRoot/tipImage/caption");
  ASSERT_FALSE(tip.is_null()) << rest;
  EXPECT_NEAR(tip["outline"]["width"].get<double>(), 3.0 * 1.5, 1e-3);
  EXPECT_NEAR(tip["outline"]["color"][3].get<double>(), 0.9, 0.01);

  const nlohmann::json popupDump = nlohmann::json::parse(popup);
  EXPECT_EQ(TextAt(popupDump, "Canvas/GameRoot/levelText")["under"], "Canvas/ExitPopRoot/cover");
  const nlohmann::json answer = TextAt(popupDump, "Canvas/ExitPopRoot/board/stayButton/label");
  ASSERT_FALSE(answer.is_null()) << popup;
  EXPECT_EQ(answer["under"], "");
}

}  // namespace
}  // namespace flipcase
