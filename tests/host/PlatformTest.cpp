// The host bridge's requests (console line, host method and arguments, analytics event, with and
// without a host), its one-of-a-kind object that survives scene loads, and its state, which ends
// with its engine.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "EventRecorder.h"
#include "host/FlurryManager.h"
#include "host/Platform.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"

namespace {

using Event = EventRecorder::Event;

class PlatformTest : public testing::Test {
 protected:
  void SetUp() override { engine::Log::Clear(); }

  // How many live bridges the world holds.
  int Bridges() {
    int count = 0;
    for (engine::GameObject* root : app.engine().world().RootObjects()) count += root->GetComponent<Platform>() != nullptr ? 1 : 0;
    return count;
  }

  engine::HeadlessApp app;
  EventRecorder recorder;
};

// GIVEN each request WHEN made with the sim host THEN its console line is written, its host method
// is called with its arguments (then the analytics event reaches the host as well); WHEN made
// without a host THEN the same line is written, no host is called, a query answers false, and the
// event is still logged.
TEST_F(PlatformTest, GivenEachRequest_ThenItWritesItsLineCallsItsMethodAndLogsItsEventHostOrNot) {
  struct Case {
    const char* name;
    std::function<std::optional<bool>()> request;  // a query's answer
    std::optional<std::string> line;
    std::optional<std::string> lineWithoutHost;
    HostCall call;
    std::optional<Event> event;
  };
  const auto answer = [](bool (*query)()) { return [query] { return std::optional<bool>(query()); }; };
  const auto act = [](std::function<void()> request) {
    return [request] {
      request();
      return std::optional<bool>();
    };
  };
  const Case cases[] = {
      {"ShowAdsBanner", act(Platform::ShowAdsBanner), {}, {}, {"internalShowAdsBanner", {}}, {}},
      {"ShowAdsInterstitial", act(Platform::ShowAdsInterstitial), "Platform ShowInterstitial >_<", "Platform ShowInterstitial >_<",
       {"internalShowAdsInterstitial", {}}, Event{"Ads_Show", "Ads_show_interstitial", "Ads_show_interstitial"}},
      {"hasInterstitialAdsReady", answer(Platform::hasInterstitialAdsReady), {}, {}, {"hasInterstitialAdsReady", {}}, {}},
      {"ShowVideoAds", act([] { Platform::ShowVideoAds({.purpose = VideoPurpose::HandbookCoins, .screen = {}, .level = 0}); }), "Platform ShowVideoAds >_<", "Platform ShowVideoAds >_<",
       {"internalShowVideoAds", {}}, Event{"Ads_Show", "Ads_show_awardvideo", "Ads_show_awardvideo"}},
      {"IsVideoAdsReady", answer(Platform::IsVideoAdsReady), "Platform IsVideoAdsReady >_<", "Platform IsVideoAdsReady >_<",
       {"internalIsVideoAdsReady", {}}, {}},
      {"Rating", act(Platform::Rating), "Platform Rating >_<", "Platform Rating >_<", {"internalRating", {}}, {}},
      {"Vibrate(50)", act([] { Platform::Vibrate(50); }), {}, {}, {"vibrate", {std::int64_t{50}}}, {}},
      {"FlurryLogEventMap", act([] { Platform::FlurryLogEventMap("Views", "Ads_skip", "Ads_skip"); }), {}, {},
       {"flurryLogEventMap", {"Views", "Ads_skip", "Ads_skip"}}, {}},
      {"HideFakeLoading", act(Platform::HideFakeLoading), "Platform HideFaceLoading >_<SimHost", "Platform HideFaceLoading >_<",
       {"internalHideFakeLoading", {}}, {}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    for (const bool withHost : {true, false}) {
      SCOPED_TRACE(withHost ? "with the sim host" : "without a host");
      auto host = std::make_shared<SimHost>();
      host->videoReady = host->interstitialReady = true;
      Platform::SetHost(withHost ? host : nullptr);
      engine::Log::Clear();
      recorder.events.clear();

      const std::optional<bool> answered = tested.request();

      const std::optional<std::string>& line = withHost ? tested.line : tested.lineWithoutHost;
      EXPECT_EQ(engine::Log::Lines(), line ? std::vector<std::string>{*line} : std::vector<std::string>{});
      std::vector<HostCall> calls;
      if (withHost) calls.push_back(tested.call);
      if (withHost && tested.event) calls.push_back({"flurryLogEventMap", {(*tested.event)[0], (*tested.event)[1], (*tested.event)[2]}});
      EXPECT_EQ(host->calls(), calls);
      EXPECT_EQ(answered.value_or(withHost), withHost);
      EXPECT_EQ(recorder.events, tested.event ? std::vector<Event>{*tested.event} : std::vector<Event>{});
    }
  }
}

// GIVEN a scene that carries a bridge object WHEN it is loaded again THEN the bridge of the first
// load survives, and the second one logs the warning and destroys its object at the end of the frame.
TEST_F(PlatformTest, GivenABridgeInTheScene_WhenTheSceneLoadsAgain_ThenTheNewBridgeDestroysItself) {
  engine::World& world = app.engine().world();
  app.engine().scenes().Register({"Bridged", 0, [&world] {
                                    world.CreateObject("Platform")->AddComponent<Platform>();
                                    world.CreateObject("Level");
                                  }});
  app.Start(0);
  Platform* bridge = Platform::Instance();
  ASSERT_NE(bridge, nullptr);
  EXPECT_TRUE(bridge->gameObject().keptAcrossScenes());

  app.engine().scenes().Load("Bridged");
  app.RunFrames(1);
  EXPECT_TRUE(engine::Log::Contains("There is already an instance created (Platform). Destroying new one."));
  app.RunFrames(1);
  EXPECT_EQ(Platform::Instance(), bridge);
  EXPECT_EQ(Bridges(), 1);
  EXPECT_EQ(world.RootObjects().size(), 2u);  // the kept bridge and the new scene's "Level"
}

// GIVEN no bridge WHEN Rating() is requested THEN it makes the bridge object "Platform", kept
// across scenes; MakeSureInstance and Instance then find that one.
TEST_F(PlatformTest, GivenNoBridge_WhenRatingIsRequested_ThenItMakesTheKeptPlatformObject) {
  app.engine().scenes().Register({"Empty", 0, [] {}});
  app.Start(0);
  EXPECT_EQ(Bridges(), 0);
  Platform::Rating();
  ASSERT_EQ(Bridges(), 1);
  Platform* bridge = Platform::Instance();
  EXPECT_EQ(bridge->gameObject().name(), "Platform");
  app.engine().scenes().Load("Empty");
  app.RunFrames(1);
  Platform::MakeSureInstance();
  EXPECT_EQ(Bridges(), 1);
  EXPECT_EQ(Platform::Instance(), bridge);
  EXPECT_FALSE(engine::Log::Contains("There is already"));
}

// GIVEN the game's answers handed to the bridge, or none WHEN each host callback comes THEN it
// calls its answer once (a watched video with the pending purpose, which it then clears) and logs
// its success event after the answer's own events, answered or not.
TEST_F(PlatformTest, GivenTheGamesAnswersOrNone_WhenTheHostCallsBack_ThenEachCallbackCallsItsAnswer) {
  struct Case {
    const char* name;
    void (Platform::*callback)(std::string_view);
    std::string answer;  // what the answer hears, "" for no answer
    std::vector<Event> events;
  };
  const Case cases[] = {
      {"VideoAdsReadyCallBack", &Platform::VideoAdsReadyCallBack, "", {}},
      {"VideoAdsClosedCallBack", &Platform::VideoAdsClosedCallBack, "video 2",
       {{"Ads_Show_Success", "Ads_show_success_awardvideo", "Ads_show_success_awardvideo"}}},
      {"VideoAdsSkippedCallBack", &Platform::VideoAdsSkippedCallBack, "", {}},
      {"InterstitialClosedCallBack", &Platform::InterstitialClosedCallBack, "closed",
       {{"Ads_Show_Success", "Ads_show_success_interstitial", "Ads_show_success_interstitial"}}},
      {"InterstitialLoadedCallBack", &Platform::InterstitialLoadedCallBack, "loaded", {}},
  };
  app.engine().scenes().Register({"Empty", 0, [] {}});
  app.Start(0);
  Platform& bridge = *Platform::Instance();
  for (const Case& tested : cases) {
    for (const bool answered : {true, false}) {
      SCOPED_TRACE(testing::Message() << tested.name << (answered ? ", answered" : ", no answers"));
      // Each answer says what it heard in an event of its own.
      const auto hear = [](const std::string& what) { FlurryManager::Instance().Log("Answer", what); };
      Platform::SetAnswers({});
      if (answered) {
        Platform::SetAnswers({
            .videoWatched = [hear](const VideoRequest& request) {
              hear("video " + std::to_string(VideoPurposeNumber(request.purpose)));
            },
            .interstitialClosed = [hear] { hear("closed"); },
            .interstitialLoaded = [hear] { hear("loaded"); },
        });
      }
      Platform::ShowVideoAds({.purpose = VideoPurpose::HandbookCoins, .screen = {}, .level = 0});
      recorder.events.clear();
      (bridge.*tested.callback)("text");
      std::vector<Event> expected;
      if (answered && !tested.answer.empty()) expected.push_back({"Answer", "Answer", tested.answer});
      expected.insert(expected.end(), tested.events.begin(), tested.events.end());
      EXPECT_EQ(recorder.events, expected);
      EXPECT_EQ(Platform::VideoAdsType,
                tested.callback == &Platform::VideoAdsClosedCallBack ? VideoPurpose::None : VideoPurpose::HandbookCoins);
    }
  }
  Platform::SetAnswers({});
}

// GIVEN two video requests, the second replacing the first WHEN the host reports a video watched,
// skipped and watched again THEN each request got the next id, the skip keeps the pending request,
// the first closing callback hands the answer the second request (its purpose, screen and level)
// and clears it, and the second closing callback hands it none (id 0, no purpose).
TEST_F(PlatformTest, GivenVideoRequests_WhenTheHostAnswers_ThenTheAnswerGetsThePendingRequestOnce) {
  app.engine().scenes().Register({"Empty", 0, [] {}});
  app.Start(0);
  Platform& bridge = *Platform::Instance();
  std::vector<VideoRequest> heard;
  Platform::SetAnswers({.videoWatched = [&heard](const VideoRequest& request) { heard.push_back(request); },
                        .interstitialClosed = {},
                        .interstitialLoaded = {}});
  const std::uint64_t first = Platform::ShowVideoAds({.id = 77, .purpose = VideoPurpose::SkipLevel, .screen = &bridge, .level = 4});
  const std::uint64_t second =
      Platform::ShowVideoAds({.purpose = VideoPurpose::MultiplyReward, .screen = &bridge, .level = 9});
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(Platform::PendingVideo().id, second);
  bridge.VideoAdsSkippedCallBack("rv");
  EXPECT_TRUE(engine::Log::Contains("Platform VideoAdsSkippedCallBack rv  1"));
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::MultiplyReward);
  bridge.VideoAdsClosedCallBack("rv");
  bridge.VideoAdsClosedCallBack("rv");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].id, second);
  EXPECT_EQ(heard[0].purpose, VideoPurpose::MultiplyReward);
  EXPECT_EQ(heard[0].screen.Get(), &bridge);
  EXPECT_EQ(heard[0].level, 9);
  EXPECT_EQ(heard[1].id, 0u);
  EXPECT_EQ(heard[1].purpose, VideoPurpose::None);
  EXPECT_TRUE(engine::Log::Contains("video ads callback : rv  1"));
  EXPECT_TRUE(engine::Log::Contains("video ads callback : rv  -1"));
  EXPECT_EQ(Platform::PendingVideo().id, 0u);
  Platform::SetAnswers({});
}

// GIVEN an engine whose bridge has a host, the game's answers, a pending purpose and an analytics
// listener WHEN that engine ends and a new one starts THEN the new one has none of them: requests
// go to no host, no purpose is pending, a watched video pays nothing and the old listener hears
// nothing.
TEST(BridgeStateTest, GivenABridgeSetUp_WhenANewEngineStarts_ThenItsBridgeStartsClean) {
  const auto host = std::make_shared<SimHost>();
  int paid = 0;
  int heard = 0;
  {
    const engine::HeadlessApp first;
    Platform::ShowVideoAds({.purpose = VideoPurpose::HandbookCoins, .screen = {}, .level = 0});
    Platform::SetHost(host);
    Platform::SetAnswers(
        {.videoWatched = [&paid](const VideoRequest&) { ++paid; }, .interstitialClosed = {}, .interstitialLoaded = {}});
    FlurryManager::Instance().SetListener([&heard](std::string_view, std::string_view, std::string_view) { ++heard; });
  }
  const engine::HeadlessApp second;
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);
  Platform::Instance()->VideoAdsClosedCallBack("text");
  Platform::ShowVideoAds({.purpose = VideoPurpose::HandbookCoins, .screen = {}, .level = 0});
  EXPECT_TRUE(host->calls().empty());
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(heard, 0);
}

}  // namespace
