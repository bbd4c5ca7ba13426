// Swipes fed as raw pointer input through the event system: the tile a press chooses, the
// 40-pixel threshold and the four directions, refusals, and input while a retry puts moves back.
#include <algorithm>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/AnimationValue.h"
#include "presentation/ResourceManager.h"

namespace board_testing {
namespace {

using engine::Vector2;

// A centre tile with a neighbour on each side.
const std::initializer_list<const char*> kPlus = {"-1,1,-1,-1", "1,1,1,-1", "-1,1,-1,-1"};
// A first move just past the event system's 10 pixels, which begins a drag...
const Vector2 kLead{0.0f, 11.0f};
// ...where the pointer crossed the 10 pixels: the swipe is measured from there.
const Vector2 kDragBegin{0.0f, 10.0f};

class SwipeTest : public BoardTest {
 protected:
  GameManager& Play(std::initializer_list<const char*> rows) {
    UseLevels(Grid(rows));
    SetProgress(5);
    return Rebuild();
  }

  void Press(Vector2 at) {
    input().PointerDown(at.x, at.y);
    app.RunFrames(1);
  }
  void MoveTo(Vector2 at) {
    input().PointerMove(at.x, at.y);
    app.RunFrames(1);
  }
  void Release(Vector2 at) {
    input().PointerUp(at.x, at.y);
    app.RunFrames(1);
  }
  // Presses the tile, begins a drag just past the event system's threshold, then drags `drag`
  // pixels from where the drag began and lets go.
  void SwipeOn(const TouchArea& tile, Vector2 drag) { SwipeFrom(ScreenPointOf(tile), drag); }
  void SwipeFrom(Vector2 press, Vector2 drag) {
    Press(press);
    MoveTo(press + kLead);
    MoveTo(press + kDragBegin + drag);
    Release(press + kDragBegin + drag);
  }
  // The near edge of `tile`'s floor, toward the camera, and the nearest tile under it.
  static Vector2 NearFloorOf(const TouchArea& tile) {
    return Vector2(
        engine::Camera::Main()->WorldToScreenPoint(tile.transform().position() - engine::Vector3(0.0f, 0.0f, 0.4f)));
  }
  static const TouchArea* NearestTileAt(Vector2 point) {
    for (const engine::PointerHit& hit : engine::EventSystem::HitsAt(point)) {
      if (!hit.interface && hit.object) return hit.object->GetComponentInParent<TouchArea>();
    }
    return nullptr;
  }
  static engine::Input& input() { return engine::Input::Current(); }
};

// GIVEN the centre of a plus WHEN it is dragged (dx, dy) pixels from where the drag began THEN it
// moves onto the neighbour of the expected direction, or not at all below 40 pixels; a tie counts
// as horizontal.
TEST_F(SwipeTest, GivenDragsFromTheBeginPoint_ThenFortyPixelsMakeOneMoveInTheDominantDirection) {
  struct Case {
    Vector2 drag;
    int row;  // the receiving tile, or −1 for no move
    int column;
  };
  const Case cases[] = {
      {{39.0f, 0.0f}, -1, -1}, {{40.0f, 0.0f}, 1, 2},    {{-40.0f, 0.0f}, 1, 0},    {{0.0f, 40.0f}, 0, 1},
      {{0.0f, -40.0f}, 2, 1},  {{30.0f, -30.0f}, 1, 2},  {{-30.0f, 30.0f}, 1, 0},   {{10.0f, 45.0f}, 0, 1},
      {{0.0f, 0.0f}, -1, -1},  {{28.0f, 28.0f}, -1, -1}, {{-200.0f, -90.0f}, 1, 0},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << tested.drag.x << ", " << tested.drag.y);
    GameManager& board = Play(kPlus);
    TouchArea& centre = *TileAt(board, 1, 1);
    SwipeOn(centre, tested.drag);
    if (tested.row < 0) {
      EXPECT_FALSE(centre.IsEmpty());
      EXPECT_TRUE(board.touchRecordList().empty());
      continue;
    }
    EXPECT_TRUE(centre.IsEmpty());
    ASSERT_EQ(board.touchRecordList().size(), 1u);
    EXPECT_EQ(board.touchRecordList().front(), TileAt(board, tested.row, tested.column));
  }
}

// GIVEN a flick whose press, moves and release all arrive before one frame (a fast finger, a
// mouse thrown across the tile) THEN it is a swipe like a slow one: one move toward the flick,
// however few samples it has; below 40 pixels from the press none.
TEST_F(SwipeTest, GivenAFlickWithinOneFrame_ThenItIsASwipe) {
  struct Case {
    const char* name;
    std::vector<Vector2> moves;  // from the press, in order; the release is at the last
    int row;                     // the receiving tile, or −1 for no move
    int column;
  };
  const Case cases[] = {
      {"many small moves", {{5, 0}, {15, 0}, {30, 0}, {45, 0}, {60, 0}}, 1, 2},
      {"two moves", {{30, 0}, {70, 0}}, 1, 2},
      {"one long jump", {{60, 0}}, 1, 2},
      {"one jump straight down", {{0, -120}}, 2, 1},
      {"a jump then a turn", {{-60, 0}, {-60, 200}}, 1, 0},
      {"too short", {{12, 0}, {39, 0}}, -1, -1},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    GameManager& board = Play(kPlus);
    TouchArea& centre = *TileAt(board, 1, 1);
    const Vector2 press = ScreenPointOf(centre);
    input().PointerDown(press.x, press.y);
    for (const Vector2 move : tested.moves) input().PointerMove(press.x + move.x, press.y + move.y);
    const Vector2 last = press + tested.moves.back();
    input().PointerUp(last.x, last.y);
    app.RunFrames(1);
    if (tested.row < 0) {
      EXPECT_TRUE(board.touchRecordList().empty());
      continue;
    }
    EXPECT_EQ(board.touchRecordList(),
              std::vector<engine::Ref<TouchArea>>{TileAt(board, tested.row, tested.column)});
  }
}

// GIVEN a drag that has made its move WHEN it goes on, however far and wherever THEN nothing more
// happens; a drag that fell short is measured again from the same begin point.
TEST_F(SwipeTest, GivenOneDrag_ThenItMakesAtMostOneMoveMeasuredFromWhereItBegan) {
  GameManager& board = Play(kPlus);
  TouchArea& centre = *TileAt(board, 1, 1);
  const Vector2 begin = ScreenPointOf(centre) + kDragBegin;
  Press(ScreenPointOf(centre));
  MoveTo(ScreenPointOf(centre) + kLead);
  MoveTo(begin + Vector2(20.0f, 0.0f));
  MoveTo(begin + Vector2(39.0f, 0.0f));
  EXPECT_TRUE(board.touchRecordList().empty());
  MoveTo(begin + Vector2(40.0f, 0.0f));
  EXPECT_EQ(board.touchRecordList().size(), 1u);
  MoveTo(begin + Vector2(40.0f, 200.0f));
  MoveTo(begin + Vector2(-300.0f, 0.0f));
  Release(begin + Vector2(-300.0f, 0.0f));
  app.RunSeconds(1.0);
  EXPECT_EQ(board.touchRecordList().size(), 1u);
  EXPECT_TRUE(TileInvariantsHold(board));
}

// GIVEN a press near the far edge of a stack, where the pointer's ray leaves it into the floor of
// the tile behind THEN the swipe acts on the stack the player sees there, not on the tile behind.
TEST_F(SwipeTest, GivenTwoTilesUnderThePointer_ThenTheSwipeActsOnTheNearerOneThePlayerSees) {
  GameManager& board = Play({"1,1,-1,-1", "1,1,-1,-1"});
  TouchArea& farther = *TileAt(board, 0, 0);
  TouchArea& nearer = *TileAt(board, 1, 0);
  // On top of the nearer tile's item, just before its far edge.
  const engine::Vector3 farEdge = nearer.transform().position() + engine::Vector3(0.0f, 0.3f, 0.45f);
  const Vector2 press(engine::Camera::Main()->WorldToScreenPoint(farEdge));
  const std::vector<engine::PointerHit> hits = engine::EventSystem::HitsAt(press);
  // The HUD's tap control lies over the board; the first 3-D hit is the nearer tile's item, the
  // last the farther tile's floor.
  const auto firstOnBoard =
      std::find_if(hits.begin(), hits.end(), [](const engine::PointerHit& hit) { return !hit.interface; });
  ASSERT_GE(hits.end() - firstOnBoard, 2);
  ASSERT_EQ(firstOnBoard->object->GetComponentInParent<TouchArea>(), &nearer);
  ASSERT_EQ(hits.back().object.Get(), &farther.gameObject());

  Press(press);
  EXPECT_EQ(InputOf(board).pressedTile(), &nearer);
  MoveTo(press + kLead);
  MoveTo(press + kDragBegin + Vector2(60.0f, 0.0f));
  Release(press + kDragBegin + Vector2(60.0f, 0.0f));
  EXPECT_TRUE(nearer.IsEmpty());
  EXPECT_FALSE(farther.IsEmpty());
  EXPECT_EQ(board.touchRecordList(), std::vector<engine::Ref<TouchArea>>{TileAt(board, 1, 1)});
}

// GIVEN a tall stack at (2, 0) in front of (1, 0), beside it (1, 1) carrying its stack and (2, 1)
// emptied WHEN the player presses where the floor of (1, 0) lies hidden behind the stack THEN the
// press acts on the first tile under the finger whose swipe that way the rules allow: up, the
// stack in front, as the player sees it there; right, where the stack in front cannot go, the
// tile behind. A press on the emptied floor of (2, 1) moves nothing.
TEST_F(SwipeTest, GivenAFloorHiddenBehindATallStack_ThenThePressTakesTheFirstTileThatMayMove) {
  struct Case {
    const char* name;
    Vector2 drag;
    bool frontMoves;
  };
  const Case cases[] = {{"up", {0.0f, 60.0f}, true}, {"right", {60.0f, 0.0f}, false}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    GameManager& board = Play({"1,-1,-1,-1", "1,1,-1,-1", "1,1,-1,-1", "1,-1,-1,-1"});
    board.TryMove(BoardState::CellIndex(3, 0), Direction::Up);
    app.RunSeconds(1.0);
    board.TryMove(BoardState::CellIndex(2, 1), Direction::Left);
    app.RunSeconds(1.0);
    TouchArea& front = *TileAt(board, 2, 0);
    TouchArea& behind = *TileAt(board, 1, 0);
    ASSERT_EQ(front.CubeCount(), 3);
    const Vector2 hidden = NearFloorOf(behind);
    ASSERT_EQ(NearestTileAt(hidden), &front) << "the stack hides the floor";
    SwipeFrom(hidden, tested.drag);
    EXPECT_EQ(front.IsEmpty(), tested.frontMoves);
    EXPECT_EQ(behind.IsEmpty(), !tested.frontMoves);
    EXPECT_EQ(board.touchRecordList().size(), 3u);
    app.RunSeconds(1.0);

    TouchArea& empty = *TileAt(board, 2, 1);
    ASSERT_TRUE(empty.IsEmpty());
    SwipeOn(empty, {-60.0f, 0.0f});
    EXPECT_EQ(board.touchRecordList().size(), 3u);
  }
}

// GIVEN a tile pressed before WHEN a press whose hits belong to no tile (a stray collider off the
// board) is swiped THEN nothing moves: the board's input hears neither that press nor its drag.
TEST_F(SwipeTest, GivenNoTileUnderThePointer_ThenItsSwipeMovesNothing) {
  GameManager& board = Play(kPlus);
  TouchArea& left = *TileAt(board, 1, 0);
  engine::GameObject* stray = app.engine().world().CreateObject("stray");
  stray->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f), engine::Vector3(40.0f, 0.2f, 40.0f));
  stray->transform().SetPosition({0.0f, -3.0f, 0.0f});
  Press(ScreenPointOf(left));
  Release(ScreenPointOf(left));
  ASSERT_EQ(InputOf(board).pressedTile(), &left);
  // Beside the board, where only the stray collider lies under the pointer.
  const Vector2 press = ScreenPointOf(left) - Vector2(250.0f, 0.0f);
  const std::vector<engine::PointerHit> hits = engine::EventSystem::HitsAt(press);
  ASSERT_FALSE(hits.empty());
  ASSERT_EQ(hits.back().object.Get(), stray);
  for (const engine::PointerHit& hit : hits) ASSERT_TRUE(hit.interface || hit.object.Get() == stray);
  Press(press);
  MoveTo(press + kLead);
  EXPECT_FALSE(InputOf(board).Swiping());
  MoveTo(press + kDragBegin + Vector2(60.0f, 0.0f));
  Release(press + kDragBegin + Vector2(60.0f, 0.0f));
  EXPECT_FALSE(left.IsEmpty());
  EXPECT_TRUE(board.touchRecordList().empty());
}

// GIVEN the next level sliding in WHEN a tile of the outgoing board is swiped, or a swipe begun on
// it before the change goes on THEN nothing moves: the outgoing board takes no input, and the new
// level's record stays empty.
TEST_F(SwipeTest, GivenALevelChange_ThenTheOutgoingBoardTakesNoSwipes) {
  for (const bool begunBefore : {false, true}) {
    SCOPED_TRACE(begunBefore ? "a swipe begun before the change" : "a swipe during the change");
    GameManager& board = Play({"1,1,-1,-1", "0,0,-1,-1"});
    TouchArea& old = *TileAt(board, 0, 0);
    const Vector2 press = ScreenPointOf(old);
    if (begunBefore) {
      Press(press);
      MoveTo(press + kLead);
      ASSERT_TRUE(InputOf(board).Swiping() && InputOf(board).pressedTile() == &old);
      board.NextLevel();
    } else {
      board.NextLevel();
      Press(press);
      MoveTo(press + kLead);
    }
    MoveTo(press + kDragBegin + Vector2(60.0f, 0.0f));
    Release(press + kDragBegin + Vector2(60.0f, 0.0f));
    EXPECT_FALSE(old.IsEmpty());
    EXPECT_TRUE(board.touchRecordList().empty());
    EXPECT_FALSE(board.getGameComplete());
    app.RunSeconds(2.0);
    EXPECT_TRUE(board.touchRecordList().empty());
    EXPECT_TRUE(TileInvariantsHold(board));
  }
}

// GIVEN a swipe toward the border or toward an empty tile THEN the stack wobbles and comes back
// upright with the shake sound, and no tile, no record, no event changes.
TEST_F(SwipeTest, GivenASwipeTowardTheBorderOrAnEmptyTile_ThenOnlyAWobbleAndTheShakeSound) {
  GameManager& board = Play({"1,1,1,-1"});
  board.TryMove(BoardState::CellIndex(0, 0), Direction::Right);
  app.RunSeconds(1.0);
  TouchArea& middle = *TileAt(board, 0, 1);
  TouchArea& right = *TileAt(board, 0, 2);
  const std::vector<TileSnapshot> before = Snapshot(board);
  const std::size_t calls = host->calls().size();
  const struct {
    TouchArea* tile;
    Vector2 drag;
  } refusals[] = {{&middle, {0.0f, 60.0f}}, {&right, {60.0f, 0.0f}}, {&right, {0.0f, -60.0f}}};
  for (const auto& refusal : refusals) {
    const int shakes = Heard(ResourceManager::SoundShake_Path);
    SwipeOn(*refusal.tile, refusal.drag);
    EXPECT_EQ(Heard(ResourceManager::SoundShake_Path), shakes + 1);
    app.RunFrames(3);
    EXPECT_FALSE(
        engine::SameRotation(refusal.tile->parentTransform->localRotation(), engine::Quaternion(1, 0, 0, 0)))
        << "no wobble";
    app.RunSeconds(1.0);
  }
  // Toward the empty tile on the left, which is the middle tile's own left.
  const int shakes = Heard(ResourceManager::SoundShake_Path);
  SwipeOn(middle, {-60.0f, 0.0f});
  EXPECT_EQ(Heard(ResourceManager::SoundShake_Path), shakes + 1);
  app.RunSeconds(1.0);
  EXPECT_TRUE(SameTiles(before, Snapshot(board)));
  EXPECT_EQ(board.touchRecordList().size(), 1u);
  EXPECT_EQ(host->calls().size(), calls);
}

// GIVEN a retry putting moves back WHEN a swipe is tried, or one begun before the retry goes on
// THEN nothing moves until the last put-back has ended; then swipes work again.
TEST_F(SwipeTest, GivenARetryPuttingMovesBack_ThenNoSwipeBeginsOrEndsUntilItIsOver) {
  GameManager& board = Play({"1,1,1,1", "1,1,-1,-1"});
  TouchArea& a = *TileAt(board, 0, 0);
  TouchArea& b = *TileAt(board, 1, 0);
  board.TryMove(a.Cell(), Direction::Right);
  app.RunSeconds(1.0);
  board.TryMove(BoardState::CellIndex(0, 2), Direction::Right);
  app.RunSeconds(1.0);
  const std::vector<TileSnapshot> moved = Snapshot(board);

  // A swipe on (1, 0) begins and has not yet gone far enough when the retry starts.
  const Vector2 begin = ScreenPointOf(b) + kDragBegin;
  Press(ScreenPointOf(b));
  MoveTo(ScreenPointOf(b) + kLead);
  ASSERT_TRUE(InputOf(board).Swiping() && InputOf(board).pressedTile() == &b);
  board.Retry();
  ASSERT_TRUE(board.getRestoring());
  MoveTo(begin + Vector2(60.0f, 0.0f));
  Release(begin + Vector2(60.0f, 0.0f));
  EXPECT_FALSE(b.IsEmpty());
  SwipeOn(*TileAt(board, 1, 1), {0.0f, 60.0f});
  EXPECT_FALSE(TileAt(board, 1, 1)->IsEmpty());
  while (board.getRestoring()) {
    app.RunFrames(1);
    ASSERT_TRUE(TileInvariantsHold(board));
  }
  EXPECT_TRUE(board.touchRecordList().empty());
  EXPECT_FALSE(SameTiles(moved, Snapshot(board)));
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) EXPECT_FALSE(tile->IsEmpty());
  SwipeOn(b, {60.0f, 0.0f});
  EXPECT_TRUE(b.IsEmpty());
}

}  // namespace
}  // namespace board_testing
