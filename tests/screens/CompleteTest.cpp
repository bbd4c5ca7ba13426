// The level complete screen in the running game scene: the reward it offers by level index and
// multiplier count, what continue pays and stores, the multiplying video paid once with its coin
// flight and count-up, and the controls that stay dead while the screen grows in.
#include <algorithm>
#include <string>

#include "board/BoardFixture.h"
#include "host/HostCallbacks.h"
#include "engine/input/Input.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class CompleteTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  // The complete screen opened after level index `level` by a player who has passed
  // `multipleTimes` levels from index 9 on and holds `coins`.
  CompleteRoot& OpenAfter(int level, int multipleTimes, int coins = 0) {
    SetProgress(level);
    store->SetInt("multiple_times", multipleTimes);
    store->SetInt("coin_num", coins);
    Rebuild();
    // The winning move draws the reward and keeps it with the won level.
    GameManager::Instance()->Complete(nullptr);
    UIManager::Instance()->Complete();
    return *UIManager::Instance()->completeRoot;
  }

  // Presses and releases the pointer on the middle of `control`, as a player's tap.
  void Tap(const engine::GameObject& control) {
    const engine::Vector2 point = control.GetComponent<engine::RectTransform>()->WorldRect().center();
    engine::Input::Current().PointerDown(point.x, point.y);
    engine::Input::Current().PointerUp(point.x, point.y);
    app.RunFrames(1);
  }
  void TapContinue(CompleteRoot& screen) { Tap(FindChild(screen.gameObject(), "continueButton")->gameObject()); }

  // The first object named `name` at or below `object`.
  static engine::Transform* FindChild(engine::GameObject& object, const std::string& name) {
    if (object.name() == name) return &object.transform();
    for (int child = 0; child < object.transform().childCount(); ++child) {
      if (engine::Transform* found = FindChild(object.transform().GetChild(child)->gameObject(), name)) return found;
    }
    return nullptr;
  }

  // The host delivers `name` between frames.
  void Deliver(const char* name) {
    EXPECT_TRUE(DeliverHostCallback(name, "rv"));
    app.RunFrames(1);
  }

  int LoggedCount(const std::string& name) const {
    return static_cast<int>(std::count_if(host->calls().begin(), host->calls().end(), [&name](const HostCall& call) {
      return call.method == "flurryLogEventMap" && call.arguments.size() == 3 && std::get<std::string>(call.arguments[1]) == name;
    }));
  }

  static bool Shown(const engine::Ref<engine::Button>& control) { return control->gameObject().activeSelf(); }
  static std::string Reward(int coins) { return "+" + std::to_string(coins); }
};

// GIVEN a level completed at each level index and multiplier count WHEN the screen opens THEN it
// offers a base reward of 30 … 50, a word of praise, the claim control only from level index 9 and
// the multiplier of the table 3, 2, 10, 2; WHEN the player continues (after the first second)
// THEN the base reward is paid, the multiplier count advances only from level index 9, and the
// next level starts with the screen closed.
TEST_F(CompleteTest, GivenALevelCompleted_WhenThePlayerContinues_ThenTheBaseRewardIsPaid) {
  struct Case {
    int level;
    int multipleTimes;
    bool claim;
    int multiple;
    int multipleTimesAfter;
  };
  const Case cases[] = {
      {8, 0, false, 3, 0}, {9, 0, true, 3, 1}, {12, 1, true, 2, 2}, {20, 2, true, 10, 3}, {30, 7, true, 2, 8},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    CompleteRoot& screen = OpenAfter(tested.level, tested.multipleTimes, 100);
    EXPECT_TRUE(screen.gameObject().activeSelf());
    EXPECT_EQ(Shown(screen.cliamButton), tested.claim);
    EXPECT_FALSE(Shown(screen.cliamedButton));
    EXPECT_GE(screen.additional_gem_num, 30);
    EXPECT_LE(screen.additional_gem_num, 50);
    EXPECT_EQ(screen.target_num, screen.additional_gem_num);
    EXPECT_EQ(screen.addCoinNumText->text(), Reward(screen.additional_gem_num));
    EXPECT_EQ(screen.multiple_num, tested.multiple);
    EXPECT_EQ(screen.multipleText->text(), std::to_string(tested.multiple));
    EXPECT_NE(std::find(CompleteRoot::congratulations.begin(), CompleteRoot::congratulations.end(),
                        screen.congratulationsText->text()),
              CompleteRoot::congratulations.end());

    app.RunSeconds(1.1);
    TapContinue(screen);
    EXPECT_EQ(store->GetInt("coin_num", 0), 100 + screen.additional_gem_num);
    EXPECT_EQ(store->GetInt("multiple_times", 0), tested.multipleTimesAfter);
    EXPECT_EQ(GameManager::Instance()->level().level_num, tested.level + 1);
    EXPECT_FALSE(screen.gameObject().activeSelf());
  }
}

// GIVEN the screen after level index 9 with a video ready WHEN the player taps the controls during
// the first second THEN neither answers (no video is asked for, the level stays); from 1 s on
// THEN continue moves on.
TEST_F(CompleteTest, GivenTheScreenGrowingIn_ThenItsControlsAnswerOnlyFromOneSecond) {
  host->videoReady = true;
  CompleteRoot& screen = OpenAfter(9, 0);
  app.RunSeconds(0.9);
  Tap(screen.cliamButton->gameObject());
  TapContinue(screen);
  EXPECT_EQ(CallsOf("internalShowVideoAds"), 0);
  EXPECT_EQ(GameManager::Instance()->level().level_num, 9);
  EXPECT_TRUE(screen.gameObject().activeSelf());

  app.RunSeconds(0.1);
  TapContinue(screen);
  EXPECT_EQ(GameManager::Instance()->level().level_num, 10);
}

// GIVEN the screen after level index 9 at multiplier count 0 WHEN the player claims and the video
// is watched THEN "Ads_gem_times" is logged with 1, the claimed control replaces the claim control
// and the target is 3 × the base; ten coins leave from the claim control; the count-up begins only
// when the first coin reaches the coin icon (0.8 s) and ends 0.6 s later at the target, the coins
// gone and the icon back at its size; continue pays the target.
TEST_F(CompleteTest, GivenTheMultiplyingVideoWatched_ThenTheCoinsFlyAndTheRewardCountsUpToThreeTimesTheBase) {
  host->videoReady = true;
  CompleteRoot& screen = OpenAfter(9, 0);
  const int base = screen.additional_gem_num;
  app.RunSeconds(1.0);
  Tap(screen.cliamButton->gameObject());
  EXPECT_EQ(CallsOf("internalShowVideoAds"), 1);
  EXPECT_EQ(Platform::VideoAdsType, VideoPurpose::MultiplyReward);

  Deliver("VideoAdsClosedCallBack");
  EXPECT_TRUE(Logged("Views", "Ads_gem_times", "1"));
  EXPECT_FALSE(Shown(screen.cliamButton));
  EXPECT_TRUE(Shown(screen.cliamedButton));
  EXPECT_EQ(screen.target_num, 3 * base);
  ASSERT_EQ(screen.gems.size(), 10u);
  const engine::Transform* holder = FindChild(screen.gameObject(), "gems");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->position(), screen.cliamButton->transform().position());

  app.RunSeconds(0.75);
  EXPECT_EQ(screen.time, screens::kNoCountUp);
  EXPECT_EQ(screen.addCoinNumText->text(), Reward(base));
  app.RunSeconds(0.1);
  EXPECT_LT(screen.time, CompleteRoot::kCountUpTime);
  const int counted = std::stoi(screen.addCoinNumText->text().substr(1));
  EXPECT_GT(counted, base);
  EXPECT_LT(counted, 3 * base);

  app.RunSeconds(0.6);
  EXPECT_EQ(screen.addCoinNumText->text(), Reward(3 * base));
  EXPECT_TRUE(screen.gems.empty());
  EXPECT_EQ(FindChild(screen.gameObject(), "gems"), nullptr);
  EXPECT_EQ(screen.gemTransform->transform().localScale(), engine::Vector3(1.0f));
  EXPECT_GT(Heard("Audios/gem"), 0);

  TapContinue(screen);
  EXPECT_EQ(store->GetInt("coin_num", 0), 3 * base);
  EXPECT_EQ(store->GetInt("multiple_times", 0), 1);
}

// GIVEN the multiplying video watched WHEN the player continues while the coins still fly THEN the
// whole target is paid at once, and the hidden flight ends by itself: no coin or holder is left.
TEST_F(CompleteTest, GivenContinueDuringTheCoinFlight_ThenTheTargetIsPaidAndTheFlightCleansUp) {
  host->videoReady = true;
  CompleteRoot& screen = OpenAfter(9, 2);
  app.RunSeconds(1.0);
  Tap(screen.cliamButton->gameObject());
  Deliver("VideoAdsClosedCallBack");
  app.RunSeconds(0.3);
  TapContinue(screen);
  EXPECT_EQ(store->GetInt("coin_num", 0), 10 * screen.additional_gem_num);
  EXPECT_FALSE(screen.gameObject().activeSelf());
  app.RunSeconds(1.0);
  EXPECT_TRUE(screen.gems.empty());
  EXPECT_EQ(FindChild(screen.gameObject(), "gems"), nullptr);
}

// GIVEN the claim's first video skipped THEN nothing is paid and the claim control stays; WHEN a
// second one is watched and the host reports it closed twice THEN the reward is multiplied once.
TEST_F(CompleteTest, GivenAVideoSkippedThenWatchedAndClosedTwice_ThenTheRewardIsMultipliedOnce) {
  host->videoReady = true;
  CompleteRoot& screen = OpenAfter(13, 2);
  const int base = screen.additional_gem_num;
  app.RunSeconds(1.0);
  Tap(screen.cliamButton->gameObject());
  Deliver("VideoAdsSkippedCallBack");
  EXPECT_TRUE(Shown(screen.cliamButton));
  EXPECT_EQ(screen.target_num, base);
  EXPECT_EQ(LoggedCount("Ads_gem_times"), 0);

  Tap(screen.cliamButton->gameObject());
  Deliver("VideoAdsClosedCallBack");
  Deliver("VideoAdsClosedCallBack");
  EXPECT_EQ(screen.target_num, 10 * base);
  EXPECT_EQ(LoggedCount("Ads_gem_times"), 1);
  EXPECT_TRUE(Logged("Views", "Ads_gem_times", "3"));
  app.RunSeconds(1.5);
  EXPECT_EQ(screen.addCoinNumText->text(), Reward(10 * base));
}

}  // namespace
}  // namespace board_testing
