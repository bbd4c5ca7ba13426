// A player moves what they touch: every shipped level's winning line played by pressing each stack
// where a player sees it (the top of its stack, its middle, and its tile's floor where that shows),
// on screens of several shapes.
#include <set>
#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "rules/BoardSolver.h"
#include "rules/ProgressSchedule.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"

namespace board_testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kShippedLevels = 150;
// Past the event system's 10 pixels, short of a move's 40: a drag begins on the chosen tile and
// ends without a move.
constexpr float kShortDrag = 20.0f;

class PressTest : public BoardTest {
 protected:
  static Vector2 ScreenPoint(const Vector3& world) {
    return Vector2(engine::Camera::Main()->WorldToScreenPoint(world));
  }

  // The tiles a press at `point` chose for its swipe: a press and a short drag toward `direction`
  // that makes no move, the choice read from the board's input.
  std::set<TouchArea*> ChosenBy(GameManager& board, Vector2 point, Direction direction) {
    engine::Input& input = engine::Input::Current();
    const Vector2 end = point + BoardInput::ScreenToward(direction) * kShortDrag;
    input.PointerDown(point.x, point.y);
    app.RunFrames(1);
    input.PointerMove(end.x, end.y);
    app.RunFrames(1);
    input.PointerUp(end.x, end.y);
    app.RunFrames(1);
    std::set<TouchArea*> chosen;
    if (TouchArea* pressed = InputOf(board).pressedTile()) chosen.insert(pressed);
    return chosen;
  }

  // A player's swipe from `point` toward `direction`, then time for the flip to land.
  void SwipeFrom(Vector2 point, Direction direction) {
    engine::Input& input = engine::Input::Current();
    input.PointerDown(point.x, point.y);
    app.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      const Vector2 at = point + BoardInput::ScreenToward(direction) * (15.0f * static_cast<float>(step));
      input.PointerMove(at.x, at.y);
      app.RunFrames(1);
    }
    const Vector2 end = point + BoardInput::ScreenToward(direction) * 60.0f;
    input.PointerUp(end.x, end.y);
    app.RunSeconds(0.6);
  }

  // The nearest tile under `point`, whose stack or floor the player sees there; nullptr for none.
  static TouchArea* SeenAt(Vector2 point) {
    for (const engine::PointerHit& hit : engine::EventSystem::HitsAt(point)) {
      if (hit.interface || !hit.object) continue;
      if (TouchArea* under = hit.object->GetComponentInParent<TouchArea>()) return under;
    }
    return nullptr;
  }

  // The screen points where a player may press `tile`: the top of its stack and its middle, then
  // the edges of its floor cell, which are pressed only where that floor shows.
  struct Press {
    const char* name;
    Vector2 point;
    bool onlyWhereItShows;
  };
  static std::vector<Press> PressesOf(const TouchArea& tile) {
    const Vector3 base = tile.transform().position();
    return {{"top", ScreenPoint(base + Vector3(0.0f, tile.Thickness(), 0.0f)), false},
            {"middle", ScreenPoint(base + Vector3(0.0f, tile.Thickness() / 2.0f, 0.0f)), false},
            {"floor's near edge", ScreenPoint(base - Vector3(0.0f, 0.0f, 0.48f)), true},
            {"floor's far edge", ScreenPoint(base + Vector3(0.0f, 0.0f, 0.48f)), true},
            {"floor's left edge", ScreenPoint(base - Vector3(0.48f, 0.0f, 0.0f)), true},
            {"floor's right edge", ScreenPoint(base + Vector3(0.48f, 0.0f, 0.0f)), true}};
  }

  // The first point of `tile` where its own stack shows.
  static std::optional<Vector2> VisiblePointOf(const TouchArea& tile) {
    for (const Press& press : PressesOf(tile)) {
      if (SeenAt(press.point) == &tile) return press.point;
    }
    return std::nullopt;
  }

  // Plays level `level` to its end as a player does: each turn a move that keeps the level
  // winnable, on a stack that shows somewhere (the solver's order otherwise), is tried at every
  // press point of its tile, each press expected to choose the tile seen there (another stack only
  // where a taller one in front hides the point), then swiped from a point where its stack shows.
  // Returns the first thing that went wrong, or nothing.
  std::string PlayToTheEnd(int level) {
    SetProgress(level);
    store->SetInt("has_rate", 1);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    BoardState state = BoardState::FromLevel(GameData::Instance().getLevelInfo(level), level < kTutorialLevels);
    BoardSolver solver;
    for (int turn = 1; !board.getGameComplete(); ++turn) {
      const std::string name = "move " + std::to_string(turn);
      std::optional<BoardMove> chosen;
      std::optional<Vector2> swipeAt;
      for (const BoardMove& move : LegalMoves(state)) {
        if (Judge(state, move) != MoveOutcome::Won && !solver.CanWin(After(state, move))) continue;
        const TouchArea* tile = TileAt(board, move.cell / BoardState::kColumns, move.cell % BoardState::kColumns);
        if (tile == nullptr) return name + ": no tile on a cell the level has";
        if ((swipeAt = VisiblePointOf(*tile))) {
          chosen = move;
          break;
        }
      }
      if (!chosen) return name + ": no winning move shows a stack a player could press";
      TouchArea& tile = *TileAt(board, chosen->cell / BoardState::kColumns, chosen->cell % BoardState::kColumns);
      for (const Press& press : PressesOf(tile)) {
        TouchArea* seen = SeenAt(press.point);
        if (seen == nullptr || (press.onlyWhereItShows && seen != &tile)) continue;
        if (seen->IsEmpty()) return name + " pressed at its " + press.name + " met an empty tile first";
        if (ChosenBy(board, press.point, chosen->direction) != std::set<TouchArea*>{seen}) {
          return name + " pressed at its " + press.name + " chose another tile than the one seen there";
        }
      }
      const std::size_t moves = board.touchRecordList().size();
      const bool wins = Judge(state, *chosen) == MoveOutcome::Won;
      SwipeFrom(*swipeAt, chosen->direction);
      if (board.getGameComplete() != wins) return name + (wins ? " did not complete the level" : " completed it early");
      if (!wins && (!tile.IsEmpty() || board.touchRecordList().size() != moves + 1))
        return name + " did not move its stack";
      state = After(state, *chosen);
    }
    return "";
  }
};

// GIVEN every shipped level on screens of several shapes WHEN it is won move by move, each moving
// stack pressed at its top, its middle and its floor THEN every press chooses the stack the player
// sees under the finger, and swiping each where it shows completes the level.
TEST_F(PressTest, GivenEveryLevel_WhenWonPressingEachStackWhereItShows_ThenThePressedStackIsTheOneThatMoves) {
  const struct {
    int width;
    int height;
  } screens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};
  for (const auto& screen : screens) {
    app.engine().device().screenWidth = screen.width;
    app.engine().device().screenHeight = screen.height;
    std::ostringstream wrong;
    int wrongLevels = 0;
    for (int level = 0; level < kShippedLevels; ++level) {
      const std::string problem = PlayToTheEnd(level);
      if (problem.empty()) continue;
      ++wrongLevels;
      if (wrongLevels <= 5) wrong << "\n  level index " << level << ": " << problem;
    }
    EXPECT_EQ(wrongLevels, 0) << "on " << screen.width << " x " << screen.height << ":" << wrong.str();
  }
}

}  // namespace
}  // namespace board_testing
