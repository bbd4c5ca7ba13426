// The keyboard's focus among the interface's controls in the running game scene: the order Tab
// visits the controls a press would reach in, Shift+Tab the other way, Enter pressing the focused
// control, an arrow and a screen over the control taking the focus away, and the ring drawn round
// it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardCursor.h"
#include "board/BoardFixture.h"
#include "engine/input/Input.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class FocusTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
    UseLevels(Grid({"1,1,1,1", "1,1,-1,-1"}));
    // Past the tutorial, with the hint and the handbook controls.
    SetProgress(12);
  }

  // The key goes down and is read in the next frame.
  void Key(engine::Key key, engine::KeyModifiers modifiers = {}) {
    engine::Input::Current().KeyDown(key, modifiers);
    app.RunFrames(1);
  }
  static std::string Focused() {
    const engine::Button* control = UIManager::Instance()->focus().focused();
    return control != nullptr ? control->gameObject().name() : "";
  }
  // The controls Tab (or Shift+Tab) visits, once round from the board back to it ("").
  std::vector<std::string> TabRound(engine::KeyModifiers modifiers) {
    std::vector<std::string> visited;
    do {
      Key(engine::Key::Tab, modifiers);
      visited.push_back(Focused());
    } while (!visited.back().empty() && visited.size() < 20);
    return visited;
  }
  // The active focus rings under the interface, with the names of the controls they hang under.
  static std::vector<std::string> RingsShown() {
    std::vector<std::string> under;
    std::vector<const engine::Transform*> open{&UIManager::Instance()->transform()};
    while (!open.empty()) {
      const engine::Transform* node = open.back();
      open.pop_back();
      if (!node->gameObject().activeInHierarchy()) continue;
      if (node->gameObject().name() == "focusRing") under.push_back(node->parent()->gameObject().name());
      for (int child = 0; child < node->childCount(); ++child) open.push_back(node->GetChild(child));
    }
    return under;
  }
};

struct OrderCase {
  const char* given;
  std::function<void(GameManager&, UIManager&)> setUp;
  std::vector<std::string> order;  // Tab's, ending on the board
};

// GIVEN what the screen shows WHEN Tab goes once round THEN it visits the controls a press would
// reach, top to bottom and left to right, then the board; Shift+Tab visits them backwards. A
// control that is not interactable (undo before a move) and controls under a screen are left out.
TEST_F(FocusTest, GivenWhatIsShown_WhenTabGoesRound_ThenItVisitsTheControlsAPressWouldReachInReadingOrder) {
  const auto nothing = [](GameManager&, UIManager&) {};
  const OrderCase cases[] = {
      {"the HUD before a move", nothing,
       {"settingsButton", "handbookButton", "hintButton", "skipButton", "resetButton", ""}},
      {"the HUD after a move that loses the board: undo joins the bottom row, the notice's two follow the top",
       [](GameManager& board, UIManager&) { board.TryMove(BoardState::CellIndex(0, 0), Direction::Right); },
       {"settingsButton", "handbookButton", "noticeUndoButton", "noticeRetryButton", "hintButton", "undoButton",
        "skipButton", "resetButton", ""}},
      {"the exit popup over the HUD", [](GameManager&, UIManager& screens) { screens.Exit(); },
       {"closeButton", "stayButton", "exitButton", ""}},
      {"the settings screen over the HUD", [](GameManager&, UIManager& screens) { screens.ShowSettingsRoot(); },
       {"closeButton", "sfxButton", "vibrateButton", "motionButton", ""}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.given);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    c.setUp(board, *UIManager::Instance());
    app.RunSeconds(1.0);
    EXPECT_EQ(TabRound({}), c.order);
    std::vector<std::string> backward(c.order.rbegin() + 1, c.order.rend());
    backward.push_back("");
    EXPECT_EQ(TabRound({.shift = true}), backward);
  }
}

struct PressCase {
  const char* given;
  engine::KeyPress press;
  bool settingsShown;  // the settings control was pressed
  const char* focusAfter;
  bool cursorShown;  // the key went on to the board
};

// GIVEN the focus on the settings control WHEN a key goes down THEN Enter presses it (the screen it
// opens covers it, so the focus goes); an arrow gives the focus back to the board, whose cursor
// shows; Space is the board's and leaves the focus; Ctrl+Tab is no Tab, Shift+Enter no Enter.
TEST_F(FocusTest, GivenAFocusedControl_WhenAKeyGoesDown_ThenEnterPressesItAndAnArrowGoesBackToTheBoard) {
  const PressCase cases[] = {
      {"Enter", {engine::Key::Enter}, true, "", false},
      {"an arrow", {engine::Key::Down}, false, "", true},
      {"Space", {engine::Key::Space}, false, "settingsButton", true},
      {"Ctrl+Tab", {engine::Key::Tab, {.control = true}}, false, "settingsButton", false},
      {"Shift+Enter", {engine::Key::Enter, {.shift = true}}, false, "settingsButton", false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.given);
    GameManager& board = Rebuild();
    app.RunSeconds(1.0);
    Key(engine::Key::Tab);
    ASSERT_EQ(Focused(), "settingsButton");
    EXPECT_EQ(RingsShown(), std::vector<std::string>{"settingsButton"});
    Key(c.press.key, c.press.modifiers);
    app.RunSeconds(0.5);
    EXPECT_EQ(UIManager::Instance()->settingsRoot->gameObject().activeSelf(), c.settingsShown);
    EXPECT_EQ(Focused(), c.focusAfter);
    EXPECT_EQ(RingsShown().size(), std::string(c.focusAfter).empty() ? 0u : 1u);
    const auto* cursor = board.gameObject().GetComponent<BoardCursor>();
    EXPECT_EQ(cursor->shown(), c.cursorShown);
  }
}

// GIVEN the focus on the HUD's reset control WHEN the exit popup opens over it THEN the focus and
// its ring go, and Tab starts among the popup's controls; closed by Escape, the HUD's controls are
// Tab's again, from the first.
TEST_F(FocusTest, GivenAFocusedControl_WhenAPopupCoversIt_ThenTheFocusGoesAndTabStartsInThePopup) {
  Rebuild();
  app.RunSeconds(1.0);
  for (int press = 0; press < 5; ++press) Key(engine::Key::Tab);
  ASSERT_EQ(Focused(), "resetButton");
  UIManager::Instance()->Exit();
  app.RunSeconds(1.0);
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(RingsShown().empty());
  Key(engine::Key::Tab);
  EXPECT_EQ(Focused(), "closeButton");
  Key(engine::Key::Escape);
  app.RunSeconds(1.0);
  EXPECT_FALSE(UIManager::Instance()->exitPopRoot->gameObject().activeSelf());
  EXPECT_EQ(Focused(), "");
  Key(engine::Key::Tab);
  EXPECT_EQ(Focused(), "settingsButton");
}

}  // namespace
}  // namespace board_testing
