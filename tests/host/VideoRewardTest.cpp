// The bridge in the running game scene: the scene carries one bridge that its reloads keep, and in
// the rewarded-video protocol the host's closing callback pays the request a screen made once, with
// its analytics events in order, and only while that screen still waits for it; a skipped video
// pays nothing and keeps the request.
#include <functional>

#include "EventRecorder.h"
#include "board/BoardFixture.h"
#include "host/DesktopHost.h"
#include "host/HostCallbacks.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "presentation/AnimationValue.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

using Event = EventRecorder::Event;

class VideoRewardTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
    host->videoReady = true;
  }

  static UIManager& Screens() { return *UIManager::Instance(); }

  // The complete screen after level index `level` was won, its controls answering.
  CompleteRoot& OpenComplete(int level) {
    SetProgress(level);
    Rebuild();
    GameManager::Instance()->Complete(nullptr);
    Screens().Complete();
    app.RunSeconds(1.0);
    return *Screens().completeRoot;
  }

  HandbookRoot& OpenHandbook() {
    Screens().ShowHandbook();
    app.RunSeconds(AnimationValue::Instance()->ui_cover_time + 0.1);
    return *Screens().handbookRoot;
  }

  // A gift presented, its interface shown with the offer of one more unlock.
  GiftPopRoot& OpenGift() {
    Screens().Gift(5);
    app.RunSeconds(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.6);
    return *Screens().giftPopRoot;
  }

  int UnlockedTypes() const { return static_cast<int>(GameData::Instance().getUnlockedTypesList().size()); }

  // The host delivers `name` between frames; returns the events it logged.
  std::vector<Event> Deliver(const char* name, const char* text) {
    recorder.events.clear();
    EXPECT_TRUE(DeliverHostCallback(name, text));
    app.RunFrames(1);
    return recorder.events;
  }

  EventRecorder recorder;
};

const Event kSuccess{"Ads_Show_Success", "Ads_show_success_awardvideo", "Ads_show_success_awardvideo"};
const Event kSkip{"Views", "Ads_skip", "Ads_skip"};

// GIVEN the game scene WHEN it is reloaded THEN the bridge it made at first is still the one,
// quietly: the scene makes a bridge only when there is none.
TEST_F(VideoRewardTest, GivenTheGameScene_ThenItCarriesOneBridgeThatReloadsKeep) {
  const auto bridges = [this] {
    std::vector<Platform*> found;
    for (engine::GameObject* root : app.engine().world().RootObjects()) {
      if (Platform* bridge = root->GetComponent<Platform>()) found.push_back(bridge);
    }
    return found;
  };
  Start();
  const std::vector<Platform*> first = bridges();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->gameObject().name(), "Platform");
  engine::Log::Clear();
  Rebuild();
  EXPECT_EQ(bridges(), first);
  EXPECT_EQ(Platform::Instance(), first[0]);
  EXPECT_FALSE(engine::Log::Contains("There is already an instance created"));
}

// GIVEN a skip-level video watched at level index 42 or 100 THEN the level is skipped between
// "Ads_skip_level" (below 100 only) and "Ads_skip", the events of moving on come between them,
// the success event comes last and the purpose is cleared; a second closing callback pays nothing.
TEST_F(VideoRewardTest, GivenASkipVideoWatched_ThenTheLevelIsSkippedOnceWithItsEventsInOrder) {
  struct Case {
    int level;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {42,
       {{"Views", "Ads_skip_level", "level_43"},
        {"Level", "level_win_1_50", "level_43"},
        {"Level", "level_firstplay_1_50", "level_44"},
        {"Level", "level_play_1_50", "level_44"},
        kSkip,
        kSuccess}},
      {100,
       {{"Level", "level_win_101_150", "level_101"},
        {"Level", "level_firstplay_101_150", "level_102"},
        {"Level", "level_play_101_150", "level_102"},
        kSkip,
        kSuccess}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    GameManager& board = Rebuild();
    Screens().gameRoot->SkipVideo();
    EXPECT_EQ(Deliver("VideoAdsClosedCallBack", "0"), tested.events);
    EXPECT_EQ(board.level().level_num, tested.level + 1);
    EXPECT_EQ(GameData::Instance().getLevelNum(), tested.level + 1);
    EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);

    EXPECT_EQ(Deliver("VideoAdsClosedCallBack", "0"), std::vector<Event>{kSuccess});
    EXPECT_EQ(board.level().level_num, tested.level + 1);
  }
}

// GIVEN a multiplying video that the player skipped THEN nothing is paid and the purpose stays;
// WHEN a later video for it is watched THEN the reward is paid once ("Ads_gem_times" and the claimed
// control), then "Ads_multiply", then the success event.
TEST_F(VideoRewardTest, GivenAMultiplyVideoSkippedThenWatched_ThenTheRewardIsPaidOnce) {
  CompleteRoot& complete = OpenComplete(9);
  complete.CliamVideo();
  engine::Log::Clear();
  EXPECT_EQ(Deliver("VideoAdsSkippedCallBack", "rv"), std::vector<Event>{});
  EXPECT_TRUE(engine::Log::Contains("Platform VideoAdsSkippedCallBack rv  1"));
  EXPECT_FALSE(complete.cliamedButton->gameObject().activeSelf());
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::MultiplyReward);

  EXPECT_EQ(Deliver("VideoAdsReadyCallBack", "rv"), std::vector<Event>{});
  EXPECT_TRUE(engine::Log::Contains("Platform VideoAdsReadyCallBack rv"));

  EXPECT_EQ(Deliver("VideoAdsClosedCallBack", "rv"),
            (std::vector<Event>{{"Views", "Ads_gem_times", "1"}, {"Views", "Ads_multiply", "Ads_multiply"}, kSuccess}));
  EXPECT_TRUE(engine::Log::Contains("video ads callback : rv  1"));
  EXPECT_TRUE(complete.cliamedButton->gameObject().activeSelf());
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);
}

// GIVEN each handbook purpose asked for by its screen, or none pending, or a number that stands for
// no purpose WHEN the video closes THEN the handbook pays what the purpose names (300 coins, or one
// more type unlocked without payment and not counted as a draw) and its event comes before the
// success event; no purpose pays nothing.
TEST_F(VideoRewardTest, GivenTheHandbookPurposes_ThenEachPaysItsRewardAndNoPurposePaysNothing) {
  struct Case {
    const char* name;
    std::function<void()> ask;
    int coins;
    int unlocked;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {"the handbook's video", [this] { OpenHandbook().Video(); }, 300, 0,
       {{"Views", "Ads_extra_gem", "Ads_extra_gem"}, kSuccess}},
      {"the gift's video", [this] { OpenGift().Video(); }, 0, 1,
       {{"Views", "Ads_extra_lottery", "Ads_extra_lottery"}, kSuccess}},
      {"none", [] {}, 0, 0, {kSuccess}},
      {"a number that stands for no purpose",
       [this] {
         Platform::ShowVideoAds({.purpose = static_cast<VideoPurpose>(7), .screen = &OpenHandbook(), .level = 0});
       },
       0, 0, {kSuccess}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    store->SetInt("coin_num", 50);
    Rebuild();
    tested.ask();
    const int unlockedBefore = UnlockedTypes();
    const CompleteRoot& complete = *Screens().completeRoot;
    std::vector<Event> events = Deliver("VideoAdsClosedCallBack", "rv");
    // An unlock logs its own resource event first.
    EXPECT_EQ(std::erase_if(events, [](const Event& event) { return event.front() == FlurryManager::RESOURCE; }),
              static_cast<std::size_t>(tested.unlocked));
    EXPECT_EQ(events, tested.events);
    EXPECT_EQ(store->GetInt("coin_num", 0), 50 + tested.coins);
    EXPECT_EQ(UnlockedTypes(), unlockedBefore + tested.unlocked);
    EXPECT_EQ(store->GetInt("draw_times", 0), 0);
    EXPECT_FALSE(complete.cliamedButton->gameObject().activeSelf());
    EXPECT_EQ(GameManager::Instance()->level().level_num, 0);
    EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);
  }
}

// GIVEN a video asked for by a screen and skipped, so that its request stays pending, WHEN that
// screen moves on and a closing callback comes after all THEN it pays nothing and writes nothing
// (no level marked won, skipped or paid, no coins, no unlock), logs why, and the request is gone;
// the next start finds the progress as play left it.
TEST_F(VideoRewardTest, GivenASkippedVideosScreenMovedOn_WhenALateCallbackComes_ThenNothingIsPaid) {
  struct Case {
    const char* name;
    std::function<void()> ask;
    std::function<void()> moveOn;
  };
  const Case cases[] = {
      {"the multiplying video, then continue to the next level", [this] { OpenComplete(9).CliamVideo(); },
       [this] {
         Screens().completeRoot->Continue();
         app.RunSeconds(2.0);
       }},
      {"the skip video, then the level won and its complete screen shown",
       [this] {
         SetProgress(42);
         Rebuild();
         Screens().gameRoot->SkipVideo();
       },
       [this] {
         GameManager::Instance()->Complete(nullptr);
         Screens().Complete();
         app.RunSeconds(1.0);
       }},
      {"the handbook's video, then the handbook closed", [this] { OpenHandbook().Video(); },
       [this] {
         Screens().handbookRoot->Close();
         app.RunSeconds(1.0);
       }},
      {"the gift's video, then the gift closed", [this] { OpenGift().Video(); },
       [this] {
         Screens().giftPopRoot->Close();
         app.RunFrames(1);
       }},
      {"the multiplying video, then the game scene loaded again", [this] { OpenComplete(12).CliamVideo(); },
       [this] { Rebuild(); }},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    store = std::make_shared<engine::MemoryStore>();
    store->SetInt("has_rate", 1);
    GameData::Instance().SetStore(store);
    Rebuild();
    tested.ask();
    Deliver("VideoAdsSkippedCallBack", "rv");
    tested.moveOn();
    ASSERT_NE(Platform::VideoAdsType, VideoPurpose::None) << "the skipped request is kept";
    const engine::KeyValueStore::ValueMap before = store->Entries();
    const int level = GameManager::Instance()->level().level_num;
    engine::Log::Clear();
    EXPECT_EQ(Deliver("VideoAdsClosedCallBack", "late"), std::vector<Event>{kSuccess});
    EXPECT_EQ(store->Entries(), before);
    EXPECT_EQ(GameManager::Instance()->level().level_num, level);
    EXPECT_TRUE(engine::Log::Contains("is no longer offered; nothing paid"));
    EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);

    const int won = store->GetInt("won_level", -1);
    EXPECT_EQ(Rebuild().level().level_num, won == -1 ? level : won + 1) << "the next start passes no level unplayed";
  }
}

// GIVEN the desktop host, which grants a video at once, and the gift of a paid draw offering one
// more unlock WHEN the player presses the gift's video control, then again where it was 0.5, 0.9,
// 1.3 and 1.6 s after the first THEN one press pays one more type, and the others find the offer
// spent: one draw gives two types in all, and the second gift offers no video.
TEST_F(VideoRewardTest, GivenTheDesktopHost_WhenTheGiftsVideoIsPressedFiveTimes_ThenOneMoreTypeIsUnlockedOnce) {
  const auto desktop = std::make_shared<DesktopHost>();
  Platform::SetHost(desktop);
  store->SetInt("coin_num", 1000);
  Start();
  const auto run = [this, &desktop](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
      desktop->BetweenFrames(DeliverHostCallback);
      app.RunFrames(1);
    }
  };
  HandbookRoot& handbook = OpenHandbook();
  const int unlockedBefore = UnlockedTypes();
  handbook.Draw();
  run(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.6);
  GiftPopRoot& gift = *Screens().giftPopRoot;
  ASSERT_TRUE(gift.videoGroup->activeInHierarchy());
  const engine::Transform& offer = gift.videoGroup->transform();
  ASSERT_GT(offer.childCount(), 0);
  const engine::Transform& control = *offer.GetChild(0);
  ASSERT_EQ(control.gameObject().name(), "giftVideoButton");
  const engine::Vector2 where = control.gameObject().GetComponent<engine::RectTransform>()->WorldRect().center();
  double pressedAt = 0.0;
  for (const double at : {0.0, 0.5, 0.9, 1.3, 1.6}) {
    run(at - pressedAt);
    pressedAt = at;
    engine::Input::Current().PointerDown(where.x, where.y);
    engine::Input::Current().PointerUp(where.x, where.y);
    run(1.0 / 60.0);
  }
  run(3.0);
  EXPECT_EQ(UnlockedTypes(), unlockedBefore + 2);
  EXPECT_EQ(gift.gift_times, 2);
  EXPECT_FALSE(gift.videoGroup->activeInHierarchy());
  EXPECT_EQ(store->GetInt("draw_times", 0), 1);
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);
}

}  // namespace
}  // namespace board_testing
