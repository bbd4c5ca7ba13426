// The hint control and the notice of a lost board: which move the hand shows, what takes it away,
// when a press is refused, that following the hand wins, and when the notice comes and goes.
#include <functional>
#include <tuple>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// Two suitcases at (2, 2) and (2, 3) with items at (1, 2), (2, 1), (3, 3) and (4, 3). Swiping
// (3, 3) up loses it: (4, 3) is cut off.
const std::string kBoard = Grid({"-1,-1,-1,-1", "-1,-1,1,-1", "-1,1,0,0", "-1,-1,-1,1", "-1,-1,-1,1"});

class HintTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  GameManager& Play(int level = 5, bool shipped = false) {
    if (!shipped) UseLevels(kBoard);
    SetProgress(level);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    return board;
  }

  void Swipe(GameManager& board, int row, int column, Direction direction) {
    TouchArea* tile = TileAt(board, row, column);
    ASSERT_NE(tile, nullptr);
    board.TryMove(tile->Cell(), direction);
  }

  static GameRoot& Hud() { return *UIManager::Instance()->gameRoot; }

  static bool HintShown(const GameManager& board) {
    return board.tutorial().guideGroup && board.tutorial().fromHintControl;
  }

  int Events(const std::string& name) const {
    int count = 0;
    for (const HostCall& call : host->calls()) {
      count +=
          call.method == "flurryLogEventMap" && call.arguments.size() > 1 && call.arguments[1] == HostArgument(name)
              ? 1
              : 0;
    }
    return count;
  }
};

// GIVEN a board that can be won WHEN the hint is pressed, twice THEN the hand shows the same move
// both times, one that the board takes and that leaves it winnable, and logs one event a press.
TEST_F(HintTest, GivenAWinnableBoard_WhenTheHintIsPressed_ThenTheHandShowsAMoveThatKeepsItWinnable) {
  GameManager& board = Play(7);
  board.Hint();
  ASSERT_TRUE(HintShown(board));
  TouchArea* tile = board.tutorial().guideArea.Get();
  ASSERT_NE(tile, nullptr);
  const Direction direction = board.tutorial().guideDirection;
  board.Hint();
  EXPECT_EQ(board.tutorial().guideArea.Get(), tile);
  EXPECT_EQ(board.tutorial().guideDirection, direction);
  const BoardState now = board.board().State();
  const BoardMove shown{tile->Cell(), direction};
  ASSERT_EQ(Judge(now, shown), MoveOutcome::Moved);
  EXPECT_TRUE(BoardSolver().CanWin(After(now, shown)));
  EXPECT_EQ(Events("level_hint_1_50"), 2);
  EXPECT_TRUE(Logged("Level", "level_hint_1_50", "level_8"));
}

// GIVEN the hand of the hint control THEN the next move, an undo or a retry takes it away.
TEST_F(HintTest, GivenAHint_ThenTheNextMoveUndoOrRetryTakesItAway) {
  struct Case {
    const char* name;
    bool moveFirst;
    std::function<void(GameManager&)> takeAway;
  };
  const Case cases[] = {
      {"a move", false, [this](GameManager& board) { Swipe(board, 2, 1, Direction::Right); }},
      {"an undo", true, [](GameManager& board) { board.UnDo(false); }},
      {"a retry", true, [](GameManager& board) { board.Retry(); }},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    GameManager& board = Play();
    if (tested.moveFirst) {
      Swipe(board, 1, 2, Direction::Down);
      app.RunSeconds(1.0);
    }
    board.Hint();
    ASSERT_TRUE(HintShown(board));
    tested.takeAway(board);
    EXPECT_FALSE(board.tutorial().guideGroup);
    app.RunSeconds(1.0);
    EXPECT_FALSE(board.tutorial().guideGroup);
  }
}

// GIVEN a move's flip, a retry's put-backs, a new level sliding in or a complete level THEN a press
// shows no hand, logs nothing and shakes the control.
TEST_F(HintTest, GivenAMovingOrCompleteBoard_ThenAPressIsRefusedWithAShake) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> prepare;
  };
  const Case cases[] = {
      {"a move's flip", [this](GameManager& board) { Swipe(board, 1, 2, Direction::Down); }},
      {"a retry",
       [this](GameManager& board) {
         Swipe(board, 1, 2, Direction::Down);
         app.RunSeconds(1.0);
         board.Retry();
       }},
      {"a new level's slide-in", [](GameManager& board) { board.NextLevel(); }},
      {"a complete level",
       [this](GameManager& board) {
         for (const auto& [row, column, direction] : {std::tuple{1, 2, Direction::Down},
                                                      {2, 1, Direction::Right},
                                                      {4, 3, Direction::Up},
                                                      {3, 3, Direction::Up},
                                                      {2, 2, Direction::Right}}) {
           Swipe(board, row, column, direction);
           app.RunSeconds(1.0);
         }
       }},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    GameManager& board = Play();
    tested.prepare(board);
    const int events = Events("level_hint_1_50");
    board.Hint();
    EXPECT_FALSE(HintShown(board));
    EXPECT_TRUE(Hud().hintShakeSeq.IsActive());
    EXPECT_EQ(Events("level_hint_1_50"), events);
  }
}

// GIVEN shipped levels after the tutorial WHEN every move is the one the hand shows THEN the
// level is won in as many moves as it has tiles less one.
TEST_F(HintTest, GivenShippedLevels_WhenTheHandIsFollowed_ThenTheLevelIsWon) {
  for (const int level : {5, 6, 18, 49}) {
    SCOPED_TRACE(level);
    GameManager& board = Play(level, true);
    const int moves = board.getTouchAreaNum() - 1;
    for (int move = 0; move < moves; ++move) {
      board.Hint();
      TouchArea* tile = board.tutorial().guideArea.Get();
      ASSERT_NE(tile, nullptr) << "no hand before move " << move;
      board.TryMove(tile->Cell(), board.tutorial().guideDirection);
      app.RunSeconds(1.0);
      EXPECT_FALSE(Hud().IsLostNoticeShown());
    }
    EXPECT_TRUE(board.getGameComplete());
  }
}

// GIVEN a move that loses the board THEN the notice shows with its event; a further lost board
// keeps it without another; undo takes it away and a lost board it has come for stays quiet, but
// the hint brings it back; a retry takes it away and starts a new attempt, where it comes again.
TEST_F(HintTest, GivenMovesIntoALostBoard_ThenTheNoticeComesOncePerLostBoardOfAnAttempt) {
  GameManager& board = Play(7);
  const auto step = [&](const char* what, bool shown, int events) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Hud().IsLostNoticeShown(), shown);
    EXPECT_EQ(Events("level_dead_1_50"), events);
  };
  Swipe(board, 1, 2, Direction::Down);
  app.RunSeconds(1.0);
  step("a winnable move", false, 0);
  Swipe(board, 3, 3, Direction::Up);
  app.RunSeconds(1.0);
  step("the losing move", true, 1);
  Swipe(board, 2, 1, Direction::Right);
  app.RunSeconds(1.0);
  step("a move on the lost board", true, 1);
  board.UnDo(false);
  app.RunSeconds(1.0);
  step("an undo", false, 1);
  Swipe(board, 2, 1, Direction::Right);
  app.RunSeconds(1.0);
  step("the same lost board again", false, 1);
  board.Hint();
  EXPECT_FALSE(board.tutorial().guideGroup);
  step("the hint on the lost board", true, 2);
  board.Retry();
  step("a retry", false, 2);
  app.RunSeconds(2.0);
  Swipe(board, 3, 3, Direction::Up);
  app.RunSeconds(1.0);
  step("the losing move in a new attempt", true, 3);
  EXPECT_TRUE(Logged("Level", "level_dead_1_50", "level_8"));
}

// GIVEN level index 100, past the levels whose play is logged in detail THEN the hint and the
// notice log nothing.
TEST_F(HintTest, GivenALevelPastTheDetailedOnes_ThenTheHintAndTheNoticeLogNothing) {
  GameManager& board = Play(100);
  board.Hint();
  Swipe(board, 3, 3, Direction::Up);
  app.RunSeconds(1.0);
  board.Hint();
  EXPECT_TRUE(Hud().IsLostNoticeShown());
  EXPECT_EQ(Events("level_hint_101_150"), 0);
  EXPECT_EQ(Events("level_dead_101_150"), 0);
}

}  // namespace
}  // namespace board_testing
