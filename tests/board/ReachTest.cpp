// Every move within a finger's reach: on phones' and the desktop's screens, every shipped level is
// won by pressing only where `TouchRegionOf` says a swipe acts on the tile, following the solver's
// own winning line from the start and the hint's line from the board as it stands. The smallest
// square of presses any move of them had, and of the hint's, are reported (`smallest_press_px`,
// `smallest_hinted_press_px`), and how many hint lines had a move below a fingertip.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Reach.h"
#include "content/Tables.h"
#include "rules/BoardSolver.h"
#include "rules/ProgressSchedule.h"

namespace board_testing {
namespace {

using engine::Vector2;

constexpr int kShippedLevels = 150;
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelStride = 50;  // each level costs the sanitizer build some fifty times as much
#else
constexpr int kLevelStride = 1;
#endif

struct Screen {
  int width;
  int height;
};

class ReachTest : public BoardTest, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    app.engine().device().screenWidth = GetParam().width;
    app.engine().device().screenHeight = GetParam().height;
  }

  // A swipe from where the move's tile is touched, as a player makes it: press, a drag past the
  // threshold toward the move, release; then time for the flip to land. What went wrong, if anything.
  std::string Press(GameManager& board, BoardMove move, float& smallest) {
    TouchArea* tile = board.TileAt(move.cell);
    if (tile == nullptr) return "no tile at cell " + std::to_string(move.cell);
    const std::optional<TouchRegion> region = TouchRegionOf(board, *tile, move.direction);
    if (!region) return "no press acts on cell " + std::to_string(move.cell) + " " + DirectionName(move.direction);
    smallest = std::min(smallest, region->side);
    const std::size_t before = board.history().size();
    engine::Input& input = engine::Input::Current();
    const Vector2 toward = BoardInput::ScreenToward(move.direction);
    input.PointerDown(region->centre.x, region->centre.y);
    app.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      const Vector2 at = region->centre + toward * (15.0f * static_cast<float>(step));
      input.PointerMove(at.x, at.y);
      app.RunFrames(1);
    }
    input.PointerUp(region->centre.x + toward.x * 60.0f, region->centre.y + toward.y * 60.0f);
    app.RunFrames(1);
    const bool made = board.getGameComplete() ||
                      (board.history().size() == before + 1 && board.history().back().move == move);
    app.RunSeconds(0.6);
    return made ? "" : "the press on cell " + std::to_string(move.cell) + " " + DirectionName(move.direction) +
                           " made another move, or none";
  }

  // Level index `level` from its start, the win of the line played before it forgotten.
  GameManager& Begin(int level) {
    SetProgress(level);
    store->SetInt("has_rate", 1);
    store->SetInt("won_level", -1);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    return board;
  }
};

// GIVEN every shipped level at each screen size WHEN the solver's winning line from the start, and
// then the hint's line, is played by pressing where each move's tile is touched THEN every press
// makes its move, every level is won, and every move of the hint's lines is a fingertip wide.
TEST_P(ReachTest, GivenEveryLevel_WhenPlayedByPressingWhereTouchRegionSays_ThenItIsWon) {
  const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
  float smallest = 1e9f;
  float smallestHinted = 1e9f;
  int belowFingertip = 0;
  for (int level = 0; level < kShippedLevels; level += kLevelStride) {
    SCOPED_TRACE(testing::Message() << "level index " << level);
    const BoardState start = BoardState::FromLevel(LevelForIndex(levels, level), IsTutorialLevel(level));
    const std::vector<BoardMove> line = BoardSolver().FindWin(start).value();
    GameManager& solved = Begin(level);
    for (const BoardMove& move : line) ASSERT_EQ(Press(solved, move, smallest), "") << "the solver's line";
    ASSERT_TRUE(solved.getGameComplete()) << "the solver's line";

    GameManager& hinted = Begin(level);
    float levelSmallest = 1e9f;
    for (int turn = 0; !hinted.getGameComplete() && turn < BoardState::kCells; ++turn) {
      const std::optional<BoardMove> move = hinted.HintedMove();
      ASSERT_TRUE(move) << "the hint finds no winning move";
      ASSERT_EQ(Press(hinted, *move, levelSmallest), "") << "the hint's line";
    }
    smallestHinted = std::min(smallestHinted, levelSmallest);
    if (levelSmallest < FingertipPixels(app.engine().device())) ++belowFingertip;
    ASSERT_TRUE(hinted.getGameComplete()) << "the hint's line";
  }
  // The hint picks, move by move, a move a fingertip can press; every shipped level lets it.
  EXPECT_EQ(belowFingertip, 0);
  RecordProperty("smallest_press_px", static_cast<int>(smallest));
  RecordProperty("smallest_hinted_press_px", static_cast<int>(smallestHinted));
  RecordProperty("hinted_levels_below_a_fingertip", belowFingertip);
  std::printf("%dx%d: the smallest press %.0f px, on the hint's lines %.0f px; %d hint lines below a fingertip "
              "(%.0f px)\n",
              GetParam().width, GetParam().height, smallest, smallestHinted, belowFingertip,
              FingertipPixels(app.engine().device()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ReachTest, testing::Values(Screen{540, 960}, Screen{1080, 1920}, Screen{1170, 2532}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace board_testing
