// The bridge in the running game scene: the scene carries one bridge that its reloads keep, and in
// the rewarded-video protocol the host's closing callback pays the reward of the pending purpose
// once, with its analytics events in order; a skipped video pays nothing and keeps the purpose.
#include "EventRecorder.h"
#include "board/BoardFixture.h"
#include "host/HostCallbacks.h"
#include "engine/core/Log.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

using Event = EventRecorder::Event;

class VideoRewardTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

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
    Platform::VideoAdsType = VideoPurpose::SkipLevel;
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
  Start();
  const CompleteRoot& complete = *UIManager::Instance()->completeRoot;
  Platform::VideoAdsType = VideoPurpose::MultiplyReward;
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

// GIVEN each handbook purpose, or none pending, WHEN the video closes THEN the handbook pays what
// the purpose names (300 coins, or one more type unlocked without payment and not counted as a
// draw) and its event comes before the success event; no purpose pays nothing.
TEST_F(VideoRewardTest, GivenTheHandbookPurposes_ThenEachPaysItsRewardAndNoPurposePaysNothing) {
  struct Case {
    VideoPurpose purpose;
    int coins;
    int unlocked;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {VideoPurpose::HandbookCoins, 300, 0, {{"Views", "Ads_extra_gem", "Ads_extra_gem"}, kSuccess}},
      {VideoPurpose::ExtraUnlock, 0, 1, {{"Views", "Ads_extra_lottery", "Ads_extra_lottery"}, kSuccess}},
      {VideoPurpose::None, 0, 0, {kSuccess}},
      {static_cast<VideoPurpose>(7), 0, 0, {kSuccess}},  // a number that stands for no purpose
  };
  const auto unlockedTypes = [] { return GameData::Instance().getUnlockedTypesList().size(); };
  for (const Case& tested : cases) {
    SCOPED_TRACE(VideoPurposeNumber(tested.purpose));
    store->SetInt("coin_num", 50);
    Rebuild();
    const std::size_t unlockedBefore = unlockedTypes();
    const CompleteRoot& complete = *UIManager::Instance()->completeRoot;
    Platform::VideoAdsType = tested.purpose;
    std::vector<Event> events = Deliver("VideoAdsClosedCallBack", "rv");
    // An unlock logs its own resource event first.
    EXPECT_EQ(std::erase_if(events, [](const Event& event) { return event.front() == FlurryManager::RESOURCE; }),
              static_cast<std::size_t>(tested.unlocked));
    EXPECT_EQ(events, tested.events);
    EXPECT_EQ(store->GetInt("coin_num", 0), 50 + tested.coins);
    EXPECT_EQ(unlockedTypes(), unlockedBefore + static_cast<std::size_t>(tested.unlocked));
    EXPECT_EQ(store->GetInt("draw_times", 0), 0);
    EXPECT_FALSE(complete.cliamedButton->gameObject().activeSelf());
    EXPECT_EQ(GameManager::Instance()->level().level_num, 0);
    EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::None);
  }
}

}  // namespace
}  // namespace board_testing
