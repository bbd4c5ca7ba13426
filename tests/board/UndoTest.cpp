// Taking moves back: undo and retry restore exactly what the moves changed, in the right order,
// and refuse to run while the board is busy or finished.
#include <random>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "presentation/AnimationValue.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class UndoTest : public BoardTest {
 protected:
  GameManager& Play(const std::string& grid, int level = 5) {
    UseLevels(grid);
    SetProgress(level);
    return Rebuild();
  }
  // Runs frames until no move, put-back or refused tutorial move is under way, checking the tile
  // invariants after every frame.
  void SettleChecked(const GameManager& board) {
    for (int frame = 0; frame < 600 && !(Idle(board) && frame > 60); ++frame) {
      app.RunFrames(1);
      ASSERT_TRUE(TileInvariantsHold(board));
      ASSERT_TRUE(SceneAgrees(board));
    }
    ASSERT_TRUE(Idle(board));
  }
};

// GIVEN five moves WHEN the level is retried THEN five put-back flips of 0.6 × flip_time run one
// after another, newest move first, and input is taken again only once the fifth has ended.
TEST_F(UndoTest, GivenFiveMoves_WhenRetried_ThenFivePutBacksRunNewestFirstAndInputWaitsForTheLast) {
  GameManager& board = Play(Grid({"1,1,1,1", "1,1,-1,-1"}));
  const std::vector<TileSnapshot> start = Snapshot(board);
  struct Move {
    int row;
    int column;
    Direction direction;
  };
  const Move moves[] = {{0, 0, Direction::Right},
                        {1, 0, Direction::Right},
                        {1, 1, Direction::Up},
                        {0, 1, Direction::Right},
                        {0, 2, Direction::Right}};
  for (const Move& move : moves) {
    board.TryMove(BoardState::CellIndex(move.row, move.column), move.direction);
    app.RunSeconds(0.5);
  }
  ASSERT_EQ(board.touchRecordList().size(), 5u);
  const int eventsBefore = CallsOf("flurryLogEventMap");

  board.Retry();
  EXPECT_TRUE(board.getRestoring());
  EXPECT_TRUE(board.touchRecordList().empty());
  EXPECT_TRUE(Logged("Level", "level_retry_1_50", "level_6"));
  EXPECT_FALSE(UIManager::Instance()->gameRoot->undoButton->interactable());
  // The tile each put-back gives a stack back to, newest move first, and when it does.
  const std::pair<int, int> returning[] = {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  std::vector<std::pair<int, int>> order;
  std::vector<double> times;
  const double retriedAt = app.engine().time().time();
  const auto noteReturns = [&] {
    for (const auto& [row, column] : returning) {
      const std::pair<int, int> cell{row, column};
      if (!TileAt(board, row, column)->IsEmpty() && std::find(order.begin(), order.end(), cell) == order.end()) {
        order.push_back(cell);
        times.push_back(app.engine().time().time() - retriedAt);
      }
    }
  };
  noteReturns();
  double releasedAt = -1.0;
  for (int frame = 0; frame < 90 && releasedAt < 0.0; ++frame) {
    const TouchArea& probe = *TileAt(board, 0, 3);
    EXPECT_EQ(board.TryMove(probe.Cell(), Direction::Left).held, MoveHeld::Restoring)
        << "a move taken during the retry, frame " << frame;
    app.RunFrames(1);
    ASSERT_TRUE(TileInvariantsHold(board));
    int hinges = 0;
    for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
      hinges += tile->parentTransform->parent()->gameObject().name() == "flipObject" ? 1 : 0;
    }
    EXPECT_LE(hinges, 1) << "two put-backs flip at once";
    noteReturns();
    if (!board.getRestoring()) releasedAt = app.engine().time().time() - retriedAt;
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>(std::begin(returning), std::end(returning))));
  const double flip = 0.6 * AnimationValue::Instance()->flip_time;
  ASSERT_EQ(times.size(), 5u);
  for (std::size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(times[k], flip * static_cast<double>(k), 1.5 / 60.0) << k;
  EXPECT_NEAR(releasedAt, flip * 5.0, 1.5 / 60.0);
  app.RunSeconds(1.0);
  EXPECT_TRUE(SameTiles(start, Snapshot(board)));
  EXPECT_TRUE(AtRest(board));
  EXPECT_TRUE(board.motion().putBackList.empty());
  EXPECT_EQ(CallsOf("flurryLogEventMap"), eventsBefore + 1) << "more than the retry event was sent";
  const MoveReply reply = board.TryMove(TileAt(board, 0, 3)->Cell(), Direction::Left);
  EXPECT_EQ(reply.held, MoveHeld::None);
  EXPECT_NE(reply.outcome, MoveOutcome::Refused);
}

// GIVEN five moves WHEN the level is retried at frame lengths from 1/120 s to 0.25 s THEN the five
// put-backs end after 5 × 0.6 × flip_time of the clock, in the first frame that reaches it: each
// put-back begins where the one before ended, within the frame, not at the next frame.
TEST_F(UndoTest, GivenFiveMoves_WhenRetriedAtAnyFrameLength_ThenTheRetryTakesTheSameTime) {
  const double frameLengths[] = {1.0 / 120.0, 1.0 / 60.0, 1.0 / 30.0, 1.0 / 10.0, 0.25};
  for (const double frame : frameLengths) {
    SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
    GameManager& board = Play(Grid({"1,1,1,1", "1,1,-1,-1"}));
    for (const int cell : {0, 4, 5, 1, 2}) {
      const Direction direction = cell == 5 ? Direction::Up : Direction::Right;
      ASSERT_NE(board.TryMove(cell, direction).outcome, MoveOutcome::Refused);
      app.RunSeconds(0.5);
    }
    const double whole = 5.0 * 0.6 * AnimationValue::Instance()->flip_time;
    board.Retry();
    double took = 0.0;
    for (int frames = 0; board.getRestoring() && frames < 100; ++frames) {
      app.engine().RunFrame(frame);
      took += frame;
    }
    EXPECT_FALSE(board.getRestoring());
    EXPECT_GE(took, whole - 1e-6);
    EXPECT_LT(took, whole + frame - 1e-6);
    for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) EXPECT_FALSE(tile->IsEmpty());
  }
}

// GIVEN moves A→B, C→D, E→B THEN undos take back E→B, then C→D, then A→B, each logging its event.
TEST_F(UndoTest, GivenMovesOntoTheSameTileTwice_ThenUndoTakesBackTheLatestArrivalFirst) {
  GameManager& board = Play(Grid({"1,1,1,-1", "1,1,-1,-1"}), 57);
  TouchArea& a = *TileAt(board, 0, 0);
  TouchArea& b = *TileAt(board, 0, 1);
  TouchArea& c = *TileAt(board, 1, 0);
  TouchArea& d = *TileAt(board, 1, 1);
  TouchArea& e = *TileAt(board, 0, 2);
  board.TryMove(a.Cell(), Direction::Right);
  board.TryMove(c.Cell(), Direction::Right);
  board.TryMove(e.Cell(), Direction::Left);
  app.RunSeconds(1.0);
  EXPECT_EQ(board.touchRecordList(), (std::vector<engine::Ref<TouchArea>>{&b, &d, &b}));
  for (TouchArea* back : {&e, &c, &a}) {
    board.UnDo(false);
    EXPECT_FALSE(back->IsEmpty()) << NameOf(*back);
    app.RunSeconds(0.1);
  }
  EXPECT_TRUE(board.touchRecordList().empty());
  app.RunSeconds(1.0);
  EXPECT_TRUE(AtRest(board));
  EXPECT_EQ(std::count(host->calls().begin(), host->calls().end(),
                       HostCall{"flurryLogEventMap",
                                {std::string("Level"), std::string("level_undo_51_100"), std::string("level_58")}}),
            3);
}

// GIVEN a board that is restoring, complete, or taking back a refused tutorial move THEN undo from
// the button and retry change nothing, record nothing and log nothing.
TEST_F(UndoTest, GivenABusyOrFinishedBoard_ThenUndoAndRetryAreRefused) {
  struct Busy {
    const char* name;
    const char* row;
    int level;
    std::vector<std::pair<std::pair<int, int>, Direction>> moves;
    bool retry;
  };
  const Busy cases[] = {
      {"restoring", "0,1,0,-1", 5, {{{0, 1}, Direction::Right}}, true},
      {"complete", "0,0,1,-1", 5, {{{0, 2}, Direction::Left}, {{0, 0}, Direction::Right}}, false},
      {"taking back a refused tutorial move", "0,1,0,-1", 2, {{{0, 0}, Direction::Right}}, false},
  };
  for (const Busy& busy : cases) {
    SCOPED_TRACE(busy.name);
    GameManager& board = Play(Grid({busy.row}), busy.level);
    for (const auto& [cell, direction] : busy.moves) {
      board.TryMove(BoardState::CellIndex(cell.first, cell.second), direction);
      app.RunFrames(1);
    }
    if (busy.retry) board.Retry();
    ASSERT_TRUE(board.getRestoring() || board.getGameComplete() || board.motion().isGuidePutBack);
    const std::vector<TileSnapshot> before = Snapshot(board);
    const std::vector<engine::Ref<TouchArea>> record = board.touchRecordList();
    const std::size_t calls = host->calls().size();
    board.UnDo(false);
    board.Retry();
    EXPECT_TRUE(SameTiles(before, Snapshot(board)));
    EXPECT_EQ(board.touchRecordList(), record);
    EXPECT_EQ(host->calls().size(), calls);
  }
}

// A random board of up to 24 cells with two suitcases, written as a level grid.
std::string RandomGrid(std::mt19937& random) {
  for (;;) {
    std::vector<int> cells;
    for (int cell = 0; cell < 24; ++cell) {
      if (std::uniform_int_distribution<int>(0, 9)(random) < 6) cells.push_back(cell);
    }
    if (cells.size() < 3 || cells.size() > 18) continue;
    std::vector<int> codes(24, -1);
    for (const int cell : cells) codes[static_cast<std::size_t>(cell)] = 1;
    std::shuffle(cells.begin(), cells.end(), random);
    codes[static_cast<std::size_t>(cells[0])] = 0;
    codes[static_cast<std::size_t>(cells[1])] = 0;
    std::string grid;
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 4; ++column) {
        grid += std::to_string(codes[static_cast<std::size_t>(row * 4 + column)]) + (column < 3 ? "," : "\n");
      }
    }
    return grid;
  }
}

// Whether swiping `tile` toward `direction` would complete the level.
bool Completes(const GameManager& board, const TouchArea& tile, Direction direction) {
  const engine::Ref<TouchArea>* links[] = {&tile.rightArea, &tile.leftArea, &tile.upArea, &tile.downArea};
  const TouchArea* target = links[static_cast<int>(direction)]->Get();
  return target != nullptr && !target->IsEmpty() && !tile.IsEmpty() && target->IsSuitcase() && tile.IsSuitcase() &&
         target->CubeCount() + tile.CubeCount() == board.getTouchAreaNum();
}

// GIVEN many seeded random boards WHEN random moves (refused ones too), undos and retries follow
// each other at random moments THEN the tile invariants hold after every frame, and undoing
// everything gives back every tile's starting state and every stack root's placement.
TEST_F(UndoTest, GivenRandomPlay_ThenInvariantsHoldEveryFrameAndUndoingEverythingRestoresTheBoard) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 100; ++round) {
    const int level = round % 4 == 0 ? 3 : 5 + round;
    SCOPED_TRACE(testing::Message() << "round " << round << ", level " << level);
    GameManager& board = Play(RandomGrid(random), level);
    app.RunSeconds(1.0);  // the tiles' arrival wobble
    const std::vector<TileSnapshot> start = Snapshot(board);
    for (int step = 0; step < 80; ++step) {
      const int action = std::uniform_int_distribution<int>(0, 99)(random);
      if (action < 55) {
        const auto& tiles = board.level().touchAreaList;
        TouchArea& tile = *tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(random)];
        const Direction direction = kDirections[std::uniform_int_distribution<int>(0, 3)(random)];
        if (!Completes(board, tile, direction)) board.TryMove(tile.Cell(), direction);
      } else if (action < 75) {
        board.UnDo(false);
      } else if (action < 80) {
        board.Retry();
      }
      const int frames = std::uniform_int_distribution<int>(0, 20)(random);
      for (int frame = 0; frame < frames; ++frame) {
        app.RunFrames(1);
        ASSERT_TRUE(TileInvariantsHold(board));
        ASSERT_TRUE(SceneAgrees(board));
      }
    }
    SettleChecked(board);
    while (!board.touchRecordList().empty()) {
      board.UnDo(false);
      const int frames = std::uniform_int_distribution<int>(0, 3)(random);
      for (int frame = 0; frame < frames; ++frame) {
        app.RunFrames(1);
        ASSERT_TRUE(TileInvariantsHold(board));
      }
    }
    SettleChecked(board);
    ASSERT_TRUE(SameTiles(start, Snapshot(board)));
    ASSERT_TRUE(AtRest(board));
  }
}

}  // namespace
}  // namespace board_testing
