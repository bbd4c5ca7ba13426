// The desktop host: what it answers, the rewarded video granted at the next frame with nothing
// shown, and analytics kept only in a file that is given.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TestFolder.h"
#include "host/DesktopHost.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class DesktopHostTest : public testing::Test {
 protected:
  // One pass of the program's loop: the host's step between frames, then a frame of 1/60 s.
  void Frame() {
    host.BetweenFrames([this](std::string_view name, std::string_view text) {
      delivered.emplace_back(std::string(name) + " " + std::string(text));
      return true;
    });
    app.RunFrames(1);
  }
  std::size_t RootCount() { return app.engine().world().RootObjects().size(); }

  engine::HeadlessApp app{engine::DeviceInfo{1080, 1920}};
  DesktopHost host;
  std::vector<std::string> delivered;
};

// GIVEN the desktop host WHEN asked the readiness questions THEN a video is always ready and an
// interstitial never, and it answers no to anything else.
TEST_F(DesktopHostTest, VideosAreReadyAndInterstitialsNever) {
  const std::pair<const char*, bool> answers[] = {
      {"internalIsVideoAdsReady", true}, {"hasInterstitialAdsReady", false}, {"somethingElse", false}};
  for (const auto& [question, answer] : answers) EXPECT_EQ(host.Ask(question), answer) << question;
}

// GIVEN a video shown in a frame WHEN the loop goes on THEN no callback comes during the request,
// the host wants the next frame at once, and before it the video is reported watched, once.
TEST_F(DesktopHostTest, AShownVideoIsReportedWatchedAtTheNextFrame) {
  Frame();
  const std::size_t roots = RootCount();
  host.Call("internalShowVideoAds", {});
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(host.SecondsUntilNeeded(), 0.0);
  Frame();
  EXPECT_EQ(delivered, std::vector<std::string>{"VideoAdsClosedCallBack desktop"});
  EXPECT_EQ(RootCount(), roots);
  for (int frame = 0; frame < 300; ++frame) Frame();
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(std::isinf(host.SecondsUntilNeeded()));
}

// GIVEN the requests that other hosts show or log WHEN the desktop host gets them THEN nothing
// shows, nothing calls back, no frame is wanted and nothing goes to the log.
TEST_F(DesktopHostTest, BannerInterstitialRatingVibrationAndLoadingDoNothing) {
  Frame();
  const std::size_t roots = RootCount();
  engine::Log::Clear();
  const std::pair<const char*, std::vector<HostArgument>> requests[] = {
      {"internalShowAdsBanner", {}}, {"internalShowAdsInterstitial", {}}, {"internalRating", {}},
      {"vibrate", {std::int64_t{50}}}, {"internalHideFakeLoading", {}}};
  for (const auto& [method, arguments] : requests) {
    host.Call(method, arguments);
    EXPECT_TRUE(std::isinf(host.SecondsUntilNeeded())) << method;
  }
  for (int frame = 0; frame < 180; ++frame) Frame();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(RootCount(), roots);
  EXPECT_TRUE(engine::Log::Lines().empty());
}

class DesktopHostAnalyticsTest : public testing::Test {
 protected:
  // Works in the test's folder, so that a file written by a relative path would show there.
  void SetUp() override { fs::current_path(folder); }
  void TearDown() override { fs::current_path(working); }
  static void LogEvents(DesktopHost& host) {
    host.Call("flurryLogEventMap", {std::string("Level"), std::string("level_play_1_50"), std::string("level_1")});
    host.Call("flurryLogEventMap", {std::string("Views"), std::string("Ads_skip"), std::string("Ads_skip")});
  }

  TestFolder testFolder;
  const fs::path& folder = testFolder.path();
  const fs::path working = fs::current_path();
};

// GIVEN no analytics file WHEN events are logged THEN no file is written anywhere in the working
// folder.
TEST_F(DesktopHostAnalyticsTest, WithoutAFileEventsGoNowhere) {
  {
    DesktopHost host;
    LogEvents(host);
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

// GIVEN an analytics file WHEN events are logged THEN each is a JSON line there, in order.
TEST_F(DesktopHostAnalyticsTest, WithAFileEventsAreAppendedAsJsonLines) {
  const fs::path file = folder / "events.jsonl";
  {
    DesktopHost host(file);
    LogEvents(host);
  }
  std::ifstream read(file);
  std::vector<std::string> names;
  for (std::string line; std::getline(read, line);) names.push_back(nlohmann::json::parse(line)["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"level_play_1_50", "Ads_skip"}));
}

}  // namespace
