// A won level is never lost: the game closed at any moment from the winning move to continue
// starts again on the next level with the level's coins paid once, and a level moved on from
// is not paid again.
#include <string>

#include "board/BoardFixture.h"
#include "engine/input/Input.h"
#include "host/HostCallbacks.h"
#include "rules/ProgressSchedule.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class WonLevelTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  // Two suitcase halves side by side on level index `level`: the left one shut onto the right
  // wins it.
  GameManager& WinLevel(int level) {
    UseLevels(Grid({"0,0,-1,-1"}));
    SetProgress(level);
    GameManager& board = Rebuild();
    board.TryMove(BoardState::CellIndex(0, 0), Direction::Right);
    app.RunFrames(1);
    EXPECT_TRUE(board.getGameComplete());
    return board;
  }


  // The game killed and started again: a new game scene that knows only what the store kept.
  GameManager& Restart() { return Rebuild(); }

  int WinEvents(int level) const {
    const HostCall win{"flurryLogEventMap", {"Level", "level_win_1_50", "level_" + std::to_string(level + 1)}};
    int count = 0;
    for (const HostCall& call : host->calls()) count += call == win ? 1 : 0;
    return count;
  }

  static bool CompleteScreenShown() { return UIManager::Instance()->completeRoot->gameObject().activeSelf(); }
};

// GIVEN level index 3 won by its last move WHEN the game is killed at each moment up to the
// complete screen (and before continue) THEN the next start finishes the level: it builds level
// index 4, pays the reward the winning move drew once, logs the win once and keeps no won level.
TEST_F(WonLevelTest, GivenAWonLevel_WhenKilledAtAnyMomentBeforeContinue_ThenTheNextStartMovesOnAndPaysIt) {
  struct Moment {
    const char* name;
    double seconds;  // after the winning move, before the taps
    int taps;
    double secondsAfterTaps;
    bool completeScreen;  // whether the complete screen shows at that moment
  };
  const Moment moments[] = {
      {"right after the winning move", 0.0, 0, 0.0, false},
      {"while the suitcase jumps into the car", 0.8, 0, 0.0, false},
      {"after the first closing tap", 2.0, 1, 0.1, false},
      {"while the car drives off", 2.0, 3, 0.8, false},
      {"with the complete screen growing in", 2.0, 3, 2.2, true},
      {"on the complete screen, its controls ready", 2.0, 3, 4.0, true},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    host = std::make_shared<SimHost>();
    Platform::SetHost(host);
    WinLevel(3);
    const int reward = store->GetInt("won_level_reward", 0);
    EXPECT_GE(reward, 30);
    EXPECT_LE(reward, 50);
    EXPECT_EQ(store->GetInt("won_level", -1), 3);
    app.RunSeconds(moment.seconds);
    for (int tap = 0; tap < moment.taps; ++tap) Tap();
    app.RunSeconds(moment.secondsAfterTaps);
    EXPECT_EQ(CompleteScreenShown(), moment.completeScreen);
    EXPECT_EQ(store->GetInt("level_num", 0), 3);
    EXPECT_EQ(store->GetInt("coin_num", 0), 0);

    GameManager& board = Restart();
    EXPECT_EQ(board.level().level_num, 4);
    EXPECT_EQ(store->GetInt("level_num", 0), 4);
    EXPECT_EQ(store->GetInt("coin_num", 0), reward);
    EXPECT_EQ(store->GetInt("won_level", -1), -1);
    EXPECT_EQ(WinEvents(3), 1);
    EXPECT_FALSE(board.getGameComplete());

    // Started again once more, nothing is paid twice.
    Restart();
    EXPECT_EQ(store->GetInt("level_num", 0), 4);
    EXPECT_EQ(store->GetInt("coin_num", 0), reward);
    EXPECT_EQ(WinEvents(3), 1);
  }
}

// GIVEN a level won and continued from WHEN the game is killed on the next level THEN the next
// start stays there and pays nothing more.
TEST_F(WonLevelTest, GivenAContinuedLevel_WhenKilledAfterwards_ThenNothingIsPaidAgain) {
  WinLevel(3);
  app.RunSeconds(2.0);
  for (int tap = 0; tap < 3; ++tap) Tap();
  app.RunSeconds(4.0);
  ASSERT_TRUE(CompleteScreenShown());
  UIManager::Instance()->completeRoot->Continue();
  const int paid = store->GetInt("coin_num", 0);
  EXPECT_GE(paid, 30);
  EXPECT_EQ(store->GetInt("won_level", -1), -1);

  GameManager& board = Restart();
  EXPECT_EQ(board.level().level_num, 4);
  EXPECT_EQ(store->GetInt("coin_num", 0), paid);
  EXPECT_EQ(WinEvents(3), 1);
}

// GIVEN levels 8 and 9 won WHEN the game is killed on the complete screen and started again THEN
// the level is finished exactly as continuing would have finished it: the multiplier table's step
// (taken from level index 9, where the claim is offered) is taken too, so the next level does not
// offer the same multiplier again.
TEST_F(WonLevelTest, GivenAWonLevel_WhenKilledBeforeContinue_ThenTheNextStartStepsTheMultiplierAsContinueWould) {
  for (const int level : {8, 9}) {
    SCOPED_TRACE(testing::Message() << "level index " << level);
    const auto finish = [&](bool continued) {
      store = std::make_shared<engine::MemoryStore>();
      GameData::Instance().SetStore(store);
      store->SetInt("has_rate", 1);
      WinLevel(level);
      app.RunSeconds(2.0);
      for (int tap = 0; tap < 3; ++tap) Tap();
      app.RunSeconds(4.0);
      EXPECT_TRUE(CompleteScreenShown());
      if (continued) {
        UIManager::Instance()->completeRoot->Continue();
      } else {
        Restart();
      }
      EXPECT_EQ(store->GetInt("level_num", 0), level + 1);
      return store->GetInt("multiple_times", 0);
    };
    const int continued = finish(true);
    EXPECT_EQ(finish(false), continued);
    EXPECT_EQ(continued, OffersMultipliedReward(level) ? 1 : 0);
  }
}

// GIVEN a won level kept for another level index than the stored one (killed between advancing
// and clearing it) WHEN the game starts THEN it is ignored: no coins, no advance.
TEST_F(WonLevelTest, GivenAWonLevelThatIsNotTheCurrentOne_WhenStarted_ThenItIsIgnored) {
  SetProgress(4);
  store->SetInt("won_level", 3);
  store->SetInt("won_level_reward", 40);
  GameManager& board = Start();
  EXPECT_EQ(board.level().level_num, 4);
  EXPECT_EQ(store->GetInt("coin_num", 0), 0);
  EXPECT_EQ(WinEvents(3), 0);
}

// GIVEN the multiplying video watched on the complete screen of level index 9 WHEN the game is
// killed before continue THEN the next start pays the multiplied reward the player watched for.
TEST_F(WonLevelTest, GivenTheMultiplyingVideoWatched_WhenKilledBeforeContinue_ThenTheMultipliedRewardIsPaid) {
  host->videoReady = true;
  WinLevel(9);
  app.RunSeconds(2.0);
  for (int tap = 0; tap < 3; ++tap) Tap();
  app.RunSeconds(4.0);
  ASSERT_TRUE(CompleteScreenShown());
  CompleteRoot& screen = *UIManager::Instance()->completeRoot;
  screen.CliamVideo();
  EXPECT_TRUE(DeliverHostCallback("VideoAdsClosedCallBack", "rv"));
  app.RunFrames(1);
  const int multiplied = screen.additional_gem_num * screen.multiple_num;
  EXPECT_EQ(screen.target_num, multiplied);

  Restart();
  EXPECT_EQ(store->GetInt("level_num", 0), 10);
  EXPECT_EQ(store->GetInt("coin_num", 0), multiplied);
}

}  // namespace
}  // namespace board_testing
