// Playing by taps alone: what a tap picks, drops or flips given the tiles under the finger, and, in
// the running game scene with real pointer input, taps that pick a stack and flip it onto a
// neighbour through the board's one way in (a refused flip wobbles with the shake sound, as a swipe
// does), while swipes go on working.
#include <optional>
#include <vector>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "board/BoardTaps.h"
#include "board/Reach.h"
#include "engine/input/Input.h"
#include "presentation/ResourceManager.h"

namespace board_testing {
namespace {

using engine::Vector2;
constexpr auto Cell = BoardState::CellIndex;

struct ResolveCase {
  const char* given;
  int picked;
  std::vector<int> cells;  // under the finger, nearest first
  BoardTaps::Tap tap;
};

// GIVEN a pick or none and the tiles under the finger WHEN the tap resolves THEN the first of
// those tiles it can act on decides: the picked tile drops the pick, a neighbour of it takes the
// flip (emptied or not: the board decides), another tile that carries a stack is picked.
TEST(BoardTapsResolve, GivenTheTilesUnderTheFinger_WhenATapResolves_ThenTheFirstItCanActOnDecides) {
  // Row 0: stacks at columns 0, 1 and 3, an emptied tile at 2; row 1: a stack at column 1, an
  // emptied tile at 3.
  BoardState board;
  for (const int cell : {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3), Cell(1, 1), Cell(1, 3)}) board.tiles |= 1u << cell;
  board.nonEmpty = board.tiles & ~(1u << Cell(0, 2)) & ~(1u << Cell(1, 3));
  const auto flip = [](int cell, Direction direction) { return BoardTaps::Tap{-1, BoardMove{cell, direction}}; };
  const ResolveCase cases[] = {
      {"no pick, a stack: picked", -1, {Cell(0, 1)}, {Cell(0, 1), std::nullopt}},
      {"no pick, an emptied tile in front of a stack: the stack", -1, {Cell(0, 2), Cell(1, 1)}, {Cell(1, 1), std::nullopt}},
      {"no pick, an emptied tile alone: nothing", -1, {Cell(0, 2)}, {}},
      {"no tile under the finger: the pick goes", Cell(0, 1), {}, {}},
      {"the picked tile: the pick goes", Cell(0, 1), {Cell(0, 1), Cell(0, 0)}, {}},
      {"a neighbour right of it", Cell(0, 1), {Cell(0, 2)}, flip(Cell(0, 1), Direction::Right)},
      {"a neighbour below it", Cell(0, 1), {Cell(1, 1)}, flip(Cell(0, 1), Direction::Down)},
      {"a neighbour above it", Cell(1, 1), {Cell(0, 1)}, flip(Cell(1, 1), Direction::Up)},
      {"a tile that is no neighbour: picked instead", Cell(0, 0), {Cell(0, 3)}, {Cell(0, 3), std::nullopt}},
      {"a stack that is no neighbour in front of one that is: picked", Cell(0, 0), {Cell(0, 3), Cell(0, 1)},
       {Cell(0, 3), std::nullopt}},
      {"an emptied tile that is no neighbour in front of one that is: the flip", Cell(0, 1), {Cell(1, 3), Cell(1, 1)},
       flip(Cell(0, 1), Direction::Down)},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(BoardTaps::Resolve(board, c.picked, c.cells), c.tap);
  }
}

// Where a tap lands: on a tile's cell, or on the floor of the hole at row 0, column 1.
constexpr int kHole = -1;

class BoardTapsTest : public BoardTest {
 protected:
  // Items at (0, 0) and (0, 2) either side of a hole; a half, two items and a half below.
  GameManager& Play() {
    store->SetInt("has_rate", 1);
    UseLevels(Grid({"1,-1,1,-1", "0,1,1,0"}));
    SetProgress(5);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    return board;
  }
  // Where a tap on `cell` lands: where that tile is the nearest under the finger; the hole's floor
  // for kHole.
  static Vector2 PointOf(const GameManager& board, int cell) {
    if (cell == kHole) {
      const engine::Vector3 middle =
          (board.TileAt(Cell(0, 0))->transform().position() + board.TileAt(Cell(0, 2))->transform().position()) / 2.0f;
      return Vector2(engine::Camera::Main()->WorldToScreenPoint(middle));
    }
    const std::optional<TouchRegion> region = TouchRegionOf(board, *board.TileAt(cell), std::nullopt);
    EXPECT_TRUE(region.has_value()) << "no press has the tile at cell " << cell << " nearest";
    return region ? region->centre : Vector2(0.0f);
  }
  void TapOn(const GameManager& board, int cell) {
    const Vector2 point = PointOf(board, cell);
    engine::Input::Current().PointerDown(point.x, point.y);
    engine::Input::Current().PointerUp(point.x, point.y);
    app.RunFrames(1);
    // A flip lands before the next tap.
    app.RunSeconds(0.6);
  }
  static const BoardTaps& TapsOf(const GameManager& board) { return *board.gameObject().GetComponent<BoardTaps>(); }
};

struct TapsCase {
  const char* given;
  std::vector<int> taps;  // cells, or kHole
  int picked;
  std::size_t moves;
  int shakes;
};

// GIVEN a fresh board WHEN the player taps, each tap a press and release without a drag THEN the
// pick, the moves and the wobbles are what the taps say.
TEST_F(BoardTapsTest, GivenAFreshBoard_WhenThePlayerTaps_ThenTapsPickAndFlipAsTheySay) {
  const TapsCase cases[] = {
      {"a tap on a stack picks it", {Cell(0, 0)}, Cell(0, 0), 0, 0},
      {"a tap on the picked tile again drops the pick", {Cell(0, 0), Cell(0, 0)}, -1, 0, 0},
      {"a tap on a neighbour flips the picked stack onto it", {Cell(0, 0), Cell(1, 0)}, -1, 1, 0},
      {"a tap on a tile that is no neighbour picks it instead", {Cell(0, 0), Cell(1, 2)}, Cell(1, 2), 0, 0},
      {"a tap off the board drops the pick", {Cell(0, 0), kHole}, -1, 0, 0},
      {"a tap on an emptied tile picks nothing", {Cell(1, 1), Cell(1, 2), Cell(1, 1)}, -1, 1, 0},
      {"a flip onto an emptied neighbour wobbles, and the pick goes", {Cell(1, 1), Cell(1, 2), Cell(1, 0), Cell(1, 1)},
       -1, 1, 1},
  };
  for (const TapsCase& c : cases) {
    SCOPED_TRACE(c.given);
    GameManager& board = Play();
    const int shakes = Heard(ResourceManager::SoundShake_Path);
    for (const int cell : c.taps) TapOn(board, cell);
    EXPECT_EQ(TapsOf(board).picked(), c.picked);
    EXPECT_EQ(board.history().size(), c.moves);
    EXPECT_EQ(Heard(ResourceManager::SoundShake_Path) - shakes, c.shakes);
  }
}

// GIVEN a picked stack WHEN another tile is swiped THEN the swipe moves it as ever, and the pick,
// whose board has changed, goes; WHEN a stack is picked again and the move undone THEN it goes too.
TEST_F(BoardTapsTest, GivenAPick_WhenASwipeOrAnUndoChangesTheBoard_ThenThePickGoes) {
  GameManager& board = Play();
  TapOn(board, Cell(0, 0));
  ASSERT_EQ(TapsOf(board).picked(), Cell(0, 0));
  const TouchArea& swiped = *board.TileAt(Cell(1, 1));
  const Vector2 press = TouchRegionOf(board, swiped, Direction::Right)->centre;
  engine::Input& input = engine::Input::Current();
  input.PointerDown(press.x, press.y);
  app.RunFrames(1);
  for (const float x : {15.0f, 40.0f, 70.0f}) {
    input.PointerMove(press.x + x, press.y);
    app.RunFrames(1);
  }
  input.PointerUp(press.x + 70.0f, press.y);
  app.RunFrames(1);
  EXPECT_TRUE(swiped.IsEmpty());
  EXPECT_EQ(TapsOf(board).picked(), -1);

  app.RunSeconds(0.6);
  TapOn(board, Cell(0, 0));
  ASSERT_EQ(TapsOf(board).picked(), Cell(0, 0));
  board.UnDo(false);
  app.RunFrames(1);
  EXPECT_EQ(TapsOf(board).picked(), -1);
}

}  // namespace
}  // namespace board_testing
