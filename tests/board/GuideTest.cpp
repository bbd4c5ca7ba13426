// The tutorial hand: where it shows after a level's slide-in, which way it swipes, how it follows
// the moves and a retry, and that it shows nothing past the tutorial levels.
#include "BoardFixture.h"
#include "board/Reach.h"
#include "rules/ProgressSchedule.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"

namespace board_testing {
namespace {

class GuideTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }
};

// GIVEN level index 0 on entry THEN 0.1 s after the board has arrived the hand shows over cell
// (0, 2), lifted 10 design units above where a swipe left touches it (the centre of the largest
// square of presses that move it), swiping left to its suitcase.
TEST_F(GuideTest, GivenLevel0_ThenTheHandShowsOverTheFirstGuidedCellAfterTheBoardArrives) {
  GameManager& board = Start();
  EXPECT_FALSE(board.tutorial().guideGroup);
  app.RunSeconds(0.1 - 1.0 / 60.0);
  EXPECT_FALSE(board.tutorial().guideGroup);
  app.RunFrames(1);
  ASSERT_TRUE(board.tutorial().guideGroup);
  TouchArea* tile = TileAt(board, 0, 2);
  EXPECT_EQ(board.tutorial().guideArea.Get(), tile);
  EXPECT_EQ(board.tutorial().guideDirection, Direction::Left);
  const std::optional<TouchRegion> touched = TouchRegionOf(board, *tile, Direction::Left);
  ASSERT_TRUE(touched);
  const float scale = engine::Canvas::ScaleFor(1080, 1920);
  const engine::Vector3 hint = board.tutorial().guideGroup->transform().position();
  EXPECT_NEAR(hint.x, touched->centre.x, 1e-2f);
  EXPECT_NEAR(hint.y, touched->centre.y + 10.0f * scale, 1e-2f);
  // Over the stack: within half a tile of its screen point.
  const engine::Vector3 middle = engine::Camera::Main()->WorldToScreenPoint(tile->transform().position());
  EXPECT_LT(glm::distance(touched->centre, engine::Vector2(middle)), touched->side);
}

// GIVEN the first guided cell (0, 2) of level 0 among other neighbours THEN the hand swipes toward
// its first suitcase neighbour in the order right, left, up, down, and shows nothing when it has
// none, even though the next guided cell has one.
TEST_F(GuideTest, GivenTheFirstGuidedTilesNeighbours_ThenTheHandTakesTheFirstSuitcaseRightLeftUpDown) {
  struct Case {
    const char* firstRows;
    bool shown;
    Direction direction;
  };
  const Case cases[] = {
      {"-1,0,1,1\n-1,-1,0,-1\n", true, Direction::Left},
      {"-1,0,1,0\n-1,-1,0,-1\n", true, Direction::Right},
      {"-1,1,1,1\n-1,-1,0,-1\n", true, Direction::Down},
      {"0,1,1,1\n-1,-1,1,-1\n", false, Direction::Right},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.firstRows);
    UseLevels(std::string(tested.firstRows) + "-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
    Rebuild();
    app.RunSeconds(0.2);
    GameManager& board = *GameManager::Instance();
    EXPECT_EQ(static_cast<bool>(board.tutorial().guideGroup), tested.shown);
    if (tested.shown) {
      EXPECT_EQ(board.tutorial().guideDirection, tested.direction);
    }
  }
}

// GIVEN level index 0 WHEN the first guided tile has moved THEN the hand moves on to the next
// guided cell, (0, 1), swiping down; WHEN the level is retried THEN 0.1 s after the retry starts
// the hand is back over (0, 2), which carries its stack again.
TEST_F(GuideTest, GivenLevel0_ThenTheHandFollowsTheMovesAndStartsOverAtARetry) {
  GameManager& board = Start();
  app.RunSeconds(0.2);
  board.TryMove(BoardState::CellIndex(0, 2), Direction::Left);
  EXPECT_EQ(board.tutorial().guideArea.Get(), TileAt(board, 0, 1));
  EXPECT_EQ(board.tutorial().guideDirection, Direction::Down);
  app.RunSeconds(1.0);

  board.Retry();
  app.RunSeconds(0.1 - 1.0 / 60.0);
  EXPECT_EQ(board.tutorial().guideArea.Get(), TileAt(board, 0, 1));
  app.RunFrames(1);
  EXPECT_EQ(board.tutorial().guideArea.Get(), TileAt(board, 0, 2));
  EXPECT_EQ(board.tutorial().guideDirection, Direction::Left);
}

// GIVEN level index 1 with its first two guided tiles moved, the hand on the last one (closing the
// suitcase) WHEN the player undoes the latest move THEN once its put-back has ended the hand is
// back over the tile that move took away, not on a move the tutorial would refuse.
TEST_F(GuideTest, GivenATutorialLevel_WhenAMoveIsUndone_ThenTheHandIsJudgedAgainAfterThePutBack) {
  SetProgress(1);
  GameManager& board = Start();
  app.RunSeconds(0.2);
  const auto guided = [&board](std::size_t k) {
    const GridCell cell = GuidedCells(1)[k];
    return TileAt(board, cell.first, cell.second);
  };
  TouchArea* first = guided(0);
  TouchArea* second = guided(1);
  ASSERT_EQ(board.tutorial().guideArea.Get(), first);
  board.TryMove(first->Cell(), board.tutorial().guideDirection);
  app.RunSeconds(1.0);
  ASSERT_EQ(board.tutorial().guideArea.Get(), second);
  const Direction secondDirection = board.tutorial().guideDirection;
  board.TryMove(second->Cell(), secondDirection);
  app.RunSeconds(1.0);
  ASSERT_EQ(board.tutorial().guideArea.Get(), guided(2));

  board.UnDo(false);
  app.RunSeconds(1.0);
  EXPECT_FALSE(second->IsEmpty());
  EXPECT_EQ(board.tutorial().guideArea.Get(), second);
  EXPECT_EQ(board.tutorial().guideDirection, secondDirection);
}

// GIVEN level index 5 THEN no hint ever shows.
TEST_F(GuideTest, GivenLevel5_ThenNoHintShows) {
  SetProgress(5);
  GameManager& board = Start();
  app.RunSeconds(1.0);
  EXPECT_FALSE(board.tutorial().guideGroup);
  EXPECT_TRUE(GuidedCells(5).empty());
}

}  // namespace
}  // namespace board_testing
