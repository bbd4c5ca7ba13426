// A bounded monkey: seeded random play through the real input system on the shipped levels, with
// the board checked after every frame.
#include <random>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "data/BoardSolver.h"
#include "platform/input/Input.h"

namespace board_testing {
namespace {

using platform::Vector2;

// The board as the solver sees it: which cells hold tiles, suitcases, and stacks.
BoardState SolverBoard(const GameManager& board) {
  BoardState state;
  state.tutorial = board.level_num < 5;
  for (const platform::Ref<TouchArea>& tile : board.touchAreaList) {
    const int cell =
        BoardState::CellIndex(static_cast<int>(tile->Index().first), static_cast<int>(tile->Index().second));
    state.tiles |= 1u << cell;
    if (tile->IsSuitcase()) state.suitcases |= 1u << cell;
    if (!tile->IsEmpty()) state.nonEmpty |= 1u << cell;
  }
  return state;
}

class MonkeyTest : public BoardTest {
 protected:
  struct Sample {
    int frame;  // the frame it is fed before
    enum Kind { Down, Move, Up } kind;
    Vector2 at;
  };

  // A swipe from `press` toward `drag`: at once (one frame), or a sample a frame.
  void QueueSwipe(Vector2 press, Vector2 drag, bool slow) {
    const Vector2 lead = glm::length(drag) > 0.0f ? glm::normalize(drag) * 15.0f : Vector2(0.0f, 15.0f);
    const int step = slow ? 1 : 0;
    samples.push_back({frame, Sample::Down, press});
    samples.push_back({frame + step, Sample::Move, press + lead});
    samples.push_back({frame + 2 * step, Sample::Move, press + lead + drag});
    samples.push_back({frame + 3 * step, Sample::Up, press + lead + drag});
  }

  void FeedDue() {
    platform::Input& input = platform::Input::Current();
    std::vector<Sample> later;
    for (const Sample& sample : samples) {
      if (sample.frame > frame) {
        later.push_back(sample);
        continue;
      }
      switch (sample.kind) {
        case Sample::Down:
          input.PointerDown(sample.at.x, sample.at.y);
          break;
        case Sample::Move:
          input.PointerMove(sample.at.x, sample.at.y);
          break;
        case Sample::Up:
          input.PointerUp(sample.at.x, sample.at.y);
          break;
      }
    }
    samples = later;
  }

  std::vector<Sample> samples;
  int frame = 0;
};

// GIVEN seeded random swipes (quick, slow, short, long, diagonal, beside the stack), taps, undos,
// retries and winning moves on levels 0 … 30, and the next level once a suitcase is packed THEN
// the tile invariants hold and the scene agrees with the board after every frame, and a level
// left unfinished is given back whole by undoing everything.
TEST_F(MonkeyTest, GivenRandomPlayOnTheShippedLevels_ThenTheBoardStaysConsistentEveryFrame) {
  std::mt19937 random(77);
  const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
  const auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  SetProgress(0, {3, 0, 6, 1, 2, 4, 5, 7, 8, 9});
  store->SetInt("has_rate", 1);
  int swipes = 0;
  int completions = 0;
  BoardSolver solver;
  for (int run = 0; run < 30; ++run) {
    const int level = std::uniform_int_distribution<int>(0, 30)(random);
    SCOPED_TRACE(testing::Message() << "run " << run << ", level " << level);
    store->SetInt("level_num", level);
    GameManager& board = Rebuild();
    samples.clear();
    const std::vector<TileSnapshot> start = Snapshot(board);
    bool levelChanged = false;
    for (frame = 0; frame < 300; ++frame) {
      const int actions = std::uniform_int_distribution<int>(0, 3)(random);
      for (int action = 0; action < actions; ++action) {
        const auto& tiles = board.touchAreaList;
        const TouchArea& tile = *tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(random)];
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        if (roll < 50) {
          const Vector2 jitter = chance(70) ? Vector2(0.0f) : Vector2(between(-60.0f, 60.0f), between(-60.0f, 60.0f));
          const float angle = between(0.0f, 6.2831853f);
          QueueSwipe(ScreenPointOf(tile) + jitter, between(0.0f, 90.0f) * Vector2(std::cos(angle), std::sin(angle)),
                     chance(30));
          ++swipes;
        } else if (roll < 72) {
          const std::optional<std::vector<BoardMove>> win = solver.FindWin(SolverBoard(board));
          if (!win || win->empty()) continue;
          const BoardMove next = win->front();
          const Vector2 drags[] = {{60.0f, 0.0f}, {-60.0f, 0.0f}, {0.0f, 60.0f}, {0.0f, -60.0f}};
          QueueSwipe(ScreenPointOf(*TileAt(board, next.cell / 4, next.cell % 4)),
                     drags[static_cast<int>(next.direction)], false);
          ++swipes;
        } else if (roll < 82) {
          const Vector2 at{between(0.0f, 1080.0f), between(0.0f, 1920.0f)};
          samples.push_back({frame, Sample::Down, at});
          samples.push_back({frame, Sample::Up, at});
        } else if (roll < 90) {
          board.UnDo(false);
        } else if (roll < 92) {
          board.Retry();
        }
      }
      const TouchArea* packed = board.finishArea.Get();
      if (board.getGameComplete() && packed != nullptr && packed->target_touch_num == 3 && chance(20)) {
        board.NextLevel();
        levelChanged = true;
        ++completions;
      }
      FeedDue();
      app.RunFrames(1);
      ASSERT_TRUE(TileInvariantsHold(board)) << "frame " << frame;
      ASSERT_TRUE(SceneAgrees(board)) << "frame " << frame;
    }
    for (; !samples.empty(); ++frame) {
      FeedDue();
      app.RunFrames(1);
    }
    if (levelChanged || board.getGameComplete()) continue;
    for (int settle = 0; settle < 600 && !(Idle(board) && board.touchRecordList.empty()); ++settle) {
      if (Idle(board)) board.UnDo(false);
      app.RunFrames(1);
      ASSERT_TRUE(TileInvariantsHold(board));
    }
    app.RunSeconds(1.0);
    ASSERT_TRUE(SameTiles(start, Snapshot(board)));
    ASSERT_TRUE(AtRest(board));
  }
  EXPECT_GT(swipes, 2000);
  EXPECT_GT(completions, 0);
}

}  // namespace
}  // namespace board_testing
