// The keyboard's cursor on the board: where it shows first and how the arrows step it, and, in the
// running game scene, the keys that pick and flip a stack through the board's one way in (a
// refused flip wobbles with the shake sound, as a swipe does), and when the cursor and a pick go.
#include <algorithm>
#include <string>
#include <vector>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "board/BoardCursor.h"
#include "engine/input/Input.h"
#include "engine/media/MeshFilter.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

constexpr auto Cell = BoardState::CellIndex;

// A board of `rows` (one string of four cells a row: '.' no tile, 'o' a stack, 'x' an emptied tile).
BoardState StateOf(std::initializer_list<const char*> rows) {
  BoardState state;
  int row = 0;
  for (const char* cells : rows) {
    for (int column = 0; column < BoardState::kColumns; ++column) {
      const std::uint32_t bit = 1u << Cell(row, column);
      if (cells[column] != '.') state.tiles |= bit;
      if (cells[column] == 'o') state.nonEmpty |= bit;
    }
    ++row;
  }
  return state;
}

struct StepCase {
  const char* given;
  int from;
  Direction direction;
  int to;
};

// GIVEN a board with holes WHEN the cursor steps THEN it goes to the next tile that way in its row
// or column, over holes and emptied tiles alike, and stays where there is none.
TEST(BoardCursorSteps, GivenABoardWithHoles_WhenTheCursorSteps_ThenItReachesTheNextTileThatWay) {
  const BoardState board = StateOf({"o.xo", "oo.o", "..o."});
  const StepCase cases[] = {
      {"right over a hole onto an emptied tile", Cell(0, 0), Direction::Right, Cell(0, 2)},
      {"right to the last tile", Cell(0, 2), Direction::Right, Cell(0, 3)},
      {"right at the edge", Cell(0, 3), Direction::Right, Cell(0, 3)},
      {"down to the next row", Cell(0, 0), Direction::Down, Cell(1, 0)},
      {"down with no tile below", Cell(1, 0), Direction::Down, Cell(1, 0)},
      {"up over a hole", Cell(2, 2), Direction::Up, Cell(0, 2)},
      {"left over a hole", Cell(1, 3), Direction::Left, Cell(1, 1)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(BoardCursor::Step(board, c.from, c.direction), c.to);
  }
}

// GIVEN boards WHEN the cursor first shows THEN it is on the tile the tutorial guides, else on the
// first tile that carries a stack, else on the first tile; nowhere on a board without tiles.
TEST(BoardCursorSteps, GivenABoard_WhenTheCursorFirstShows_ThenItIsOnTheGuidedTileOrTheFirstStack) {
  // Level index 0's board, whose hand guides the item at row 0, column 2 onto the half beside it.
  BoardState tutorial = StateOf({".oo.", ".o.."});
  tutorial.suitcases = (1u << Cell(0, 1)) | (1u << Cell(1, 1));
  tutorial.tutorial = true;
  EXPECT_EQ(BoardCursor::StartCell(tutorial, 0), Cell(0, 2));
  EXPECT_EQ(BoardCursor::StartCell(StateOf({"x.oo"}), 7), Cell(0, 2));
  EXPECT_EQ(BoardCursor::StartCell(StateOf({"..xx"}), 7), Cell(0, 2));
  EXPECT_EQ(BoardCursor::StartCell(StateOf({"...."}), 7), -1);
}

class BoardCursorTest : public BoardTest {
 protected:
  // Items at (0, 0) and (0, 2) above a hole between them; a half, two items and a half below.
  GameManager& Play() {
    store->SetInt("has_rate", 1);
    UseLevels(Grid({"1,-1,1,-1", "0,1,1,0"}));
    SetProgress(5);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    return board;
  }
  void Press(engine::Key key) {
    engine::Input::Current().KeyDown(key);
    app.RunFrames(1);
  }
  static const BoardCursor& CursorOf(GameManager& board) { return *board.gameObject().GetComponent<BoardCursor>(); }
};

// Whether the ring named `name` shows round the top of the stack at `cell`, its bright band gold
// (a picked stack) or white (the cursor).
testing::AssertionResult RingShownAt(const GameManager& board, const std::string& name, int cell, bool gold) {
  const TouchArea* tile = board.TileAt(cell);
  for (const engine::GameObject* object : engine::Engine::Current().world().RootObjects()) {
    if (object->name() != name) continue;
    if (!object->activeSelf()) return testing::AssertionFailure() << name << " is hidden";
    if (tile == nullptr) return testing::AssertionFailure() << "the level has no tile at cell " << cell;
    const engine::Vector3 top(0.0f, TileRing::TopOf(*tile) + TileRing::kLift, 0.0f);
    if (!Near(object->transform().position(), tile->transform().position() + top)) {
      return testing::AssertionFailure() << name << " is not round the top of the tile at cell " << cell;
    }
    const auto& colors = object->GetComponent<engine::MeshFilter>()->mesh()->colors();
    const bool goldSeen = std::any_of(colors.begin(), colors.end(), [](engine::Color c) { return c.b < 0.5f && c.r > 0.9f; });
    if (goldSeen != gold) return testing::AssertionFailure() << name << (gold ? " is not gold" : " is gold");
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no " << name;
}

struct KeysCase {
  const char* given;
  std::vector<engine::Key> keys;  // each in a frame of its own
  int cell;                       // of the cursor after them
  bool picked;
  std::size_t moves;  // in the record
  int shakes;         // wobbles heard
  bool exitPopup;
};

// GIVEN a fresh board WHEN keys go down, one a frame THEN the cursor, its pick, the moves made and
// the wobbles heard are what the keys say: the first key shows the cursor on the first stack; Space
// (or Enter) and an arrow flip the stack through the board's one way in, the cursor going with it,
// or wobble it when the board refuses; Space again or Escape drops the pick, and Escape without a
// pick is the back key; an emptied tile cannot be picked.
TEST_F(BoardCursorTest, GivenAFreshBoard_WhenKeysGoDown_ThenTheCursorPicksAndFlipsAsTheyTell) {
  using engine::Key;
  const KeysCase cases[] = {
      {"the first arrow shows the cursor and moves nothing", {Key::Right}, Cell(0, 0), false, 0, 0, false},
      {"an arrow steps over a hole", {Key::Right, Key::Right}, Cell(0, 2), false, 0, 0, false},
      {"at the edge the cursor stays", {Key::Up, Key::Up, Key::Left}, Cell(0, 0), false, 0, 0, false},
      {"the first Space shows the cursor and picks the stack", {Key::Space}, Cell(0, 0), true, 0, 0, false},
      {"Space and an arrow flip, and the cursor goes with the stack", {Key::Space, Key::Down}, Cell(1, 0), false, 1, 0,
       false},
      {"Enter picks as Space does", {Key::Right, Key::Enter, Key::Down}, Cell(1, 0), false, 1, 0, false},
      {"a flip the board refuses wobbles, and the cursor stays", {Key::Space, Key::Left}, Cell(0, 0), false, 0, 1,
       false},
      {"Space again drops the pick, and the arrow moves the cursor", {Key::Space, Key::Space, Key::Down}, Cell(1, 0),
       false, 0, 0, false},
      {"Escape drops the pick, and no popup opens", {Key::Space, Key::Escape, Key::Down}, Cell(1, 0), false, 0, 0, false},
      {"Escape without a pick is the back key", {Key::Right, Key::Escape}, Cell(0, 0), false, 0, 0, true},
      {"an emptied tile cannot be picked", {Key::Space, Key::Down, Key::Up, Key::Space, Key::Down}, Cell(1, 0), false,
       1, 0, false},
  };
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.given);
    GameManager& board = Play();
    const int shakes = Heard(ResourceManager::SoundShake_Path);
    for (const engine::Key key : c.keys) Press(key);
    const BoardCursor& cursor = CursorOf(board);
    EXPECT_TRUE(cursor.shown());
    EXPECT_EQ(cursor.cell(), c.cell);
    EXPECT_EQ(cursor.picked(), c.picked);
    EXPECT_TRUE(RingShownAt(board, "cursorRing", c.cell, c.picked));
    EXPECT_EQ(board.history().size(), c.moves);
    EXPECT_EQ(Heard(ResourceManager::SoundShake_Path) - shakes, c.shakes);
    EXPECT_EQ(UIManager::Instance()->exitPopRoot->gameObject().activeSelf(), c.exitPopup);
  }
}

// GIVEN a pick WHEN the board changes under it (an undo) THEN the pick goes and the cursor stays;
// WHEN the level changes THEN the cursor goes off, and the next key shows it on the new board.
TEST_F(BoardCursorTest, GivenAPick_WhenTheBoardOrTheLevelChanges_ThenThePickOrTheCursorGoes) {
  GameManager& board = Play();
  Press(engine::Key::Space);
  Press(engine::Key::Down);
  app.RunSeconds(0.6);
  Press(engine::Key::Space);
  ASSERT_TRUE(CursorOf(board).picked());
  board.UnDo(false);
  app.RunFrames(1);
  EXPECT_FALSE(CursorOf(board).picked());
  EXPECT_EQ(CursorOf(board).cell(), Cell(1, 0));
  EXPECT_TRUE(RingShownAt(board, "cursorRing", Cell(1, 0), false));
  app.RunSeconds(0.6);

  UIManager::Instance()->NextLevel();
  app.RunFrames(1);
  EXPECT_FALSE(CursorOf(board).shown());
  EXPECT_FALSE(RingShownAt(board, "cursorRing", Cell(0, 0), false));
  app.RunSeconds(1.5);
  Press(engine::Key::Left);
  EXPECT_EQ(CursorOf(board).cell(), Cell(0, 0));
  EXPECT_TRUE(board.history().empty());
}

}  // namespace
}  // namespace board_testing
