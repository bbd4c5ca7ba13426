// The desktop keyboard's shortcuts in the running game scene: Ctrl+Z and R do what a press on the
// HUD's undo and reset controls does, and only when such a press would reach the control.
#include <functional>

#include "board/BoardFixture.h"
#include "engine/input/Input.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class ShortcutKeysTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
    UseLevels(Grid({"1,1,1,1", "1,1,-1,-1"}));
    SetProgress(5);
  }

  // Two moves made and settled: two to undo, the undo control interactable.
  GameManager& TwoMoves() {
    GameManager& board = Rebuild();
    board.TryMove(BoardState::CellIndex(0, 0), Direction::Right);
    app.RunSeconds(0.5);
    board.TryMove(BoardState::CellIndex(1, 0), Direction::Right);
    app.RunSeconds(0.5);
    EXPECT_EQ(board.touchRecordList().size(), 2u);
    EXPECT_TRUE(Hud().undoButton->IsInteractable());
    return board;
  }
  // The key goes down and is read in the next frame.
  void Key(engine::Key key, engine::KeyModifiers modifiers) {
    engine::Input::Current().KeyDown(key, modifiers);
    app.RunFrames(1);
  }

  static GameRoot& Hud() { return *UIManager::Instance()->gameRoot; }
  int RetryEvents() const {
    const HostCall retry{"flurryLogEventMap", {std::string("Level"), std::string("level_retry_1_50"), std::string("level_6")}};
    return static_cast<int>(std::count(host->calls().begin(), host->calls().end(), retry));
  }
};

struct KeyCase {
  const char* given;
  std::function<void(UIManager&)> setUp;
  engine::Key key;
  engine::KeyModifiers modifiers;
  std::size_t movesLeft;  // of the two
};

// GIVEN two moves and what is shown WHEN a key goes down THEN Ctrl+Z takes one move back and R
// all of them when the control is shown and interactable and nothing covers it; Z alone, Ctrl+R,
// a control that is not interactable, a hidden HUD and an open popup or screen leave both moves.
TEST_F(ShortcutKeysTest, GivenTwoMoves_WhenAShortcutGoesDown_ThenItActsOnlyWhereAPressWould) {
  const auto nothing = [](UIManager&) {};
  const KeyCase cases[] = {
      {"the HUD alone: Ctrl+Z", nothing, engine::Key::Z, {.control = true}, 1},
      {"the HUD alone: R", nothing, engine::Key::R, {}, 0},
      {"the HUD alone: Z without Control", nothing, engine::Key::Z, {}, 2},
      {"the HUD alone: Ctrl+R", nothing, engine::Key::R, {.control = true}, 2},
      {"an undo control that is not interactable",
       [](UIManager& screens) { screens.gameRoot->UpdateUndoButton(false, false); }, engine::Key::Z, {.control = true}, 2},
      {"the HUD hidden", [](UIManager& screens) { screens.gameRoot->gameObject().SetActive(false); }, engine::Key::R, {}, 2},
      {"the exit popup over the HUD: Ctrl+Z", [](UIManager& screens) { screens.Exit(); }, engine::Key::Z, {.control = true}, 2},
      {"the exit popup over the HUD: R", [](UIManager& screens) { screens.Exit(); }, engine::Key::R, {}, 2},
      {"settings over the HUD", [](UIManager& screens) { screens.ShowSettingsRoot(); }, engine::Key::R, {}, 2},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.given);
    GameManager& board = TwoMoves();
    c.setUp(*UIManager::Instance());
    app.RunSeconds(1.0);
    const int retriesBefore = RetryEvents();
    Key(c.key, c.modifiers);
    EXPECT_EQ(board.touchRecordList().size(), c.movesLeft);
    EXPECT_EQ(RetryEvents() - retriesBefore, c.movesLeft == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace board_testing
