// The desktop's sim host: video and interstitial overlays timed on the engine's clock with their
// callbacks, the skip control, the banner, and analytics kept in its file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/WindowedSimHost.h"
#include "engine/app/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

GameObject* FindNamed(engine::Transform& node, std::string_view name) {
  if (node.gameObject().name() == name) return &node.gameObject();
  for (int child = 0; child < node.childCount(); ++child) {
    if (GameObject* found = FindNamed(*node.GetChild(child), name)) return found;
  }
  return nullptr;
}

class WindowedSimHostTest : public testing::Test {
 protected:
  GameObject* Find(std::string_view name) {
    for (GameObject* root : app.engine().world().RootObjects()) {
      if (GameObject* found = FindNamed(root->transform(), name)) return found;
    }
    return nullptr;
  }
  // Frames of 1/60 s with the host's step between them, as the desktop program runs them.
  void Run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0)); ++frame) {
      host.BetweenFrames([this](std::string_view name, std::string_view) {
        delivered.emplace_back(name);
        return true;
      });
      app.RunFrames(1);
    }
  }
  void Click(const GameObject& object) {
    const engine::Vector2 centre = object.GetComponent<engine::RectTransform>()->WorldRect().center();
    engine::Input::Current().PointerDown(centre.x, centre.y);
    engine::Input::Current().PointerUp(centre.x, centre.y);
  }

  engine::HeadlessApp app{engine::DeviceInfo{1080, 1920}};
  WindowedSimHost host{{}};
  std::vector<std::string> delivered;
};

struct OverlayCase {
  const char* method;
  double seconds;
  const char* callback;
};

// GIVEN the game asks for a video, or for an interstitial WHEN time passes THEN an overlay counts
// down its seconds, and just when they are up it goes and its callback comes, once.
TEST_F(WindowedSimHostTest, OverlaysCountDownThenCallBackOnce) {
  for (const OverlayCase& c : {OverlayCase{"internalShowVideoAds", 3.0, "VideoAdsClosedCallBack"},
                               OverlayCase{"internalShowAdsInterstitial", 2.0, "InterstitialClosedCallBack"}}) {
    SCOPED_TRACE(c.method);
    delivered.clear();
    host.Call(c.method, {});
    ASSERT_NE(Find("SimHostOverlay"), nullptr);
    EXPECT_EQ(Find("countdown")->GetComponent<engine::Text>()->text(), std::to_string(static_cast<int>(c.seconds)));
    Run(c.seconds - 1.0 / 60.0);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(Find("countdown")->GetComponent<engine::Text>()->text(), "1");
    Run(2.0 / 60.0);
    EXPECT_EQ(delivered, std::vector<std::string>{c.callback});
    EXPECT_EQ(Find("SimHostOverlay"), nullptr);
    Run(2.0);
    EXPECT_EQ(delivered.size(), 1u);
  }
}

// GIVEN a video WHEN the program runs it as the desktop's loop does, sleeping until the host next
// needs a frame and then running one frame of the time slept THEN each frame shows the second
// then left, 3, 2, 1, and the frame its time is up in draws no overlay.
TEST_F(WindowedSimHostTest, TheCountdownOfASleepingLoopShowsEachSecondInTheFrameItBegins) {
  host.Call("internalShowVideoAds", {});
  std::vector<std::string> shown{Find("countdown")->GetComponent<engine::Text>()->text()};
  for (int wake = 0; wake < 3; ++wake) {
    const double sleep = host.SecondsUntilNeeded();
    host.BetweenFrames([this](std::string_view name, std::string_view) {
      delivered.emplace_back(name);
      return true;
    });
    app.engine().RunFrame(sleep);
    if (const GameObject* countdown = Find("countdown")) shown.push_back(countdown->GetComponent<engine::Text>()->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(Find("SimHostOverlay"), nullptr);
  Run(1.0 / 60.0);
  EXPECT_EQ(delivered, std::vector<std::string>{"VideoAdsClosedCallBack"});
}

// GIVEN a video showing over a game button WHEN the player clicks where that button is and then
// the skip control THEN the game's button hears nothing, and only the skipped callback comes.
TEST_F(WindowedSimHostTest, TheVideoBlocksTheGameAndSkippingGivesTheSkippedCallback) {
  engine::Canvas* game = engine::Canvas::Create(app.engine().world(), "GameCanvas");
  engine::RectTransform* behind = engine::CreateInterfaceObject(app.engine().world(), "behind", &game->transform());
  behind->SetAnchors({0, 0}, {1, 1});
  behind->SetSizeDelta({0, 0});
  behind->gameObject().AddComponent<engine::Image>();
  int gameClicks = 0;
  behind->gameObject().AddComponent<engine::Button>()->AddOnClick([&gameClicks] { ++gameClicks; });

  host.Call("internalShowVideoAds", {});
  Run(0.5);
  Click(*Find("shade"));
  Run(0.1);
  EXPECT_EQ(gameClicks, 0);
  Click(*Find("simSkipButton"));
  Run(5.0);
  EXPECT_EQ(delivered, std::vector<std::string>{"VideoAdsSkippedCallBack"});
  EXPECT_EQ(Find("SimHostOverlay"), nullptr);
  Click(behind->gameObject());
  Run(0.1);
  EXPECT_EQ(gameClicks, 1);
}

// GIVEN nothing shown, then a video a quarter of a second in WHEN asked when to draw again THEN
// never, then when the countdown next changes.
TEST_F(WindowedSimHostTest, ItWantsFramesOnlyForTheCountdown) {
  EXPECT_TRUE(std::isinf(host.SecondsUntilNeeded()));
  host.Call("internalShowVideoAds", {});
  Run(0.25);
  EXPECT_NEAR(host.SecondsUntilNeeded(), 0.75, 1e-6);
}

// GIVEN the banner asked for at every scene start WHEN the scene is loaded again THEN one banner
// strip stays at the bottom of the screen.
TEST_F(WindowedSimHostTest, TheBannerIsOneStripAtTheBottomThatOutlivesScenes) {
  app.engine().scenes().Register({"GameScene", 1, [] {}});
  host.Call("internalShowAdsBanner", {});
  app.engine().scenes().Load("GameScene");
  Run(1.0 / 60.0);
  host.Call("internalShowAdsBanner", {});
  int banners = 0;
  for (GameObject* root : app.engine().world().RootObjects()) banners += root->name() == "SimHostBanner" ? 1 : 0;
  EXPECT_EQ(banners, 1);
  const engine::Rect strip = Find("banner")->GetComponent<engine::RectTransform>()->WorldRect();
  EXPECT_FLOAT_EQ(strip.y, 0.0f);
  EXPECT_FLOAT_EQ(strip.width, 1080.0f);
  EXPECT_FLOAT_EQ(strip.height, WindowedSimHost::kBannerHeight * 1.5f);
  EXPECT_EQ(Find("label")->GetComponent<engine::RectTransform>()->WorldRect(), strip);
}

// GIVEN an analytics file already at the cap WHEN the game logs an event THEN the sim host moves
// the full file aside and keeps the event in a fresh one.
TEST(WindowedSimHostAnalyticsTest, EventsGoToTheCappedAnalyticsFile) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / ("sim-analytics-" + std::to_string(getpid()) + ".jsonl");
  const std::filesystem::path previous = AnalyticsFile::PreviousOf(file);
  std::filesystem::remove(previous);
  std::ofstream(file) << std::string(AnalyticsFile::kCapBytes - 1, 'x') << '\n';
  {
    WindowedSimHost host(file);
    host.Call("flurryLogEventMap", {std::string("Level"), std::string("level_play_1_50"), std::string("level_1")});
  }
  EXPECT_EQ(std::filesystem::file_size(previous), AnalyticsFile::kCapBytes);
  std::ifstream read(file);
  std::string line;
  ASSERT_TRUE(std::getline(read, line));
  EXPECT_EQ(nlohmann::json::parse(line)["name"], "level_play_1_50");
  EXPECT_FALSE(std::getline(read, line));
}

// GIVEN an overlay shown WHEN the back key goes down THEN the overlay takes it (back skips the
// video, closes the interstitial) and the game behind sees no key; once the overlay has gone the
// back key is the game's again.
TEST_F(WindowedSimHostTest, TheBackKeyBelongsToTheOverlayWhileItShows) {
  for (const OverlayCase& c : {OverlayCase{"internalShowVideoAds", 3.0, "VideoAdsSkippedCallBack"},
                               OverlayCase{"internalShowAdsInterstitial", 2.0, "InterstitialClosedCallBack"}}) {
    SCOPED_TRACE(c.method);
    delivered.clear();
    host.Call(c.method, {});
    Run(0.5);
    engine::Input::Current().KeyDown(engine::Key::Escape);
    app.RunFrames(1);
    EXPECT_FALSE(engine::Input::Current().keyWentDown(engine::Key::Escape));
    Run(1.0 / 60.0);
    EXPECT_EQ(delivered, std::vector<std::string>{c.callback});
    EXPECT_EQ(Find("SimHostOverlay"), nullptr);

    engine::Input::Current().KeyDown(engine::Key::Escape);
    app.RunFrames(1);
    EXPECT_TRUE(engine::Input::Current().keyWentDown(engine::Key::Escape));
  }
}

}  // namespace
