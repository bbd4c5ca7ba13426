// Where the interface's controls take a press, on a phone 390 × 844 CSS pixels: every control
// shown on every screen takes presses over at least 44 × 44 CSS pixels, and a settings switch
// takes them over its whole row.
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "board/BoardFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "presentation/AnimationValue.h"
#include "screens/Test.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// The phone, in CSS pixels; the test's screen has one pixel to each.
constexpr int kPhoneWidth = 390;
constexpr int kPhoneHeight = 844;
constexpr float kLeastSide = 44.0f;  // CSS pixels: the platforms' and WCAG's fingertip

// The screen box of every graphic at or below `node` that takes the pointer and hands its
// clicks to `control`: where a press reaches it, unless something lies over it.
void GrowHitBox(const engine::Transform& node, const engine::GameObject& control, engine::Vector2& min, engine::Vector2& max) {
  engine::GameObject& object = node.gameObject();
  if (!object.activeSelf()) return;
  const auto* graphic = object.GetComponent<engine::Graphic>();
  if (graphic != nullptr && graphic->takesPointerInput() &&
      engine::EventSystem::HandlerFor(&object, engine::PointerEventKind::Click) == &control) {
    const engine::Rect area = object.GetComponent<engine::RectTransform>()->WorldRect();
    min = glm::min(min, area.min());
    max = glm::max(max, area.max());
  }
  for (int child = 0; child < node.childCount(); ++child) GrowHitBox(*node.GetChild(child), control, min, max);
}

engine::Rect HitBox(const engine::GameObject& control) {
  engine::Vector2 min(1e9f);
  engine::Vector2 max(-1e9f);
  GrowHitBox(control.transform(), control, min, max);
  return engine::Rect::FromMinMax(min, glm::max(min, max));
}

// Whether a press at `point` reaches `control`: the first element under it past the HUD's tap
// control (which passes every press on) hands its click to the control.
bool PressReaches(const engine::GameObject& control, engine::Vector2 point) {
  for (const engine::PointerHit& hit : engine::EventSystem::HitsAt(point)) {
    engine::GameObject* under = hit.object.Get();
    if (under == nullptr || under->GetComponent<Test>() != nullptr) continue;
    return engine::EventSystem::HandlerFor(under, engine::PointerEventKind::Click) == &control;
  }
  return false;
}

// Every button shown at or below `node`.
void ShownButtons(const engine::Transform& node, std::vector<const engine::GameObject*>& found) {
  if (!node.gameObject().activeSelf()) return;
  if (node.gameObject().GetComponent<engine::Button>() != nullptr) found.push_back(&node.gameObject());
  for (int child = 0; child < node.childCount(); ++child) ShownButtons(*node.GetChild(child), found);
}

class TouchTargetsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    app.engine().device().screenWidth = kPhoneWidth;
    app.engine().device().screenHeight = kPhoneHeight;
  }

  // The game at level index `level` holding `coins`, with the HUD's controls of that level.
  UIManager& StartAt(int level, int coins) {
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    SetProgress(level);
    store->SetInt("coin_num", coins);
    store->SetInt("has_rate", 1);
    Rebuild();
    return *UIManager::Instance();
  }
};

// GIVEN each screen of the game shown on a 390 × 844 phone and settled WHEN every control shown
// on it is measured THEN each control the screen is known to show is there, and every shown
// control that a press on its middle reaches takes presses over a box of at least 44 × 44 CSS
// pixels, and a press at the middle and at each corner of that box (a pixel inside) reaches it.
TEST_F(TouchTargetsTest, GivenEveryScreenOnAPhone_ThenEveryControlTakesPressesOver44CssPixelsSquare) {
  struct Case {
    const char* screen;
    int level;
    int coins;
    std::function<engine::Component*(UIManager&)> open;  // shows the screen; returns its root
    std::vector<std::string> controls;                    // shown on it, at least
  };
  const Case cases[] = {
      {"the HUD", 10, 0, [](UIManager& s) { return s.gameRoot.Get(); },
       {"undoButton", "resetButton", "hintButton", "skipButton", "settingsButton", "handbookButton"}},
      {"the lost-board notice", 10, 0,
       [](UIManager& s) {
         s.gameRoot->ShowLostNotice();
         return s.gameRoot.Get();
       },
       {"noticeUndoButton", "noticeRetryButton"}},
      {"the complete screen", 9, 0,
       [](UIManager& s) {
         GameManager::Instance()->Complete(nullptr);
         s.Complete();
         return s.completeRoot.Get();
       },
       {"cliamButton", "continueButton"}},
      {"the handbook, a draw out of reach", 10, 0,
       [](UIManager& s) {
         s.ShowHandbook();
         return s.handbookRoot.Get();
       },
       {"closeButton", "drawButtonCover", "videoButton"}},
      {"the handbook, a draw paid for", 10, 500,
       [](UIManager& s) {
         s.ShowHandbook();
         return s.handbookRoot.Get();
       },
       {"closeButton", "drawButton", "videoButton"}},
      {"the settings screen", 10, 0,
       [](UIManager& s) {
         s.ShowSettingsRoot();
         return s.settingsRoot.Get();
       },
       {"closeButton", "sfxButton", "vibrateButton"}},
      {"the gift popup", 10, 0,
       [](UIManager& s) {
         s.Gift(3);
         return s.giftPopRoot.Get();
       },
       {"giftVideoButton", "giftCloseButton"}},
      {"the exit popup", 10, 0,
       [](UIManager& s) {
         s.Exit();
         return s.exitPopRoot.Get();
       },
       {"closeButton", "stayButton", "exitButton"}},
      {"the pre-rating popup", 10, 0,
       [](UIManager& s) {
         s.PreRate();
         return s.preRatePopRoot.Get();
       },
       {"closeButton", "feedbackButton", "rateButton"}},
      {"the rating popup", 10, 0,
       [](UIManager& s) {
         s.Rate();
         return s.ratePopRoot.Get();
       },
       {"closeButton", "rateButton"}},
      {"the feedback notice", 10, 0,
       [](UIManager& s) {
         s.Feedback();
         return s.feedbackPopRoot.Get();
       },
       {"closeButton", "okButton"}},
      {"the not-ready notice", 10, 0,
       [](UIManager& s) {
         s.NotReady();
         return s.notReadyPopRoot.Get();
       },
       {"closeButton", "okButton"}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.screen);
    UIManager& screens = StartAt(tested.level, tested.coins);
    const engine::Component* root = tested.open(screens);
    ASSERT_NE(root, nullptr);
    // Every screen's grow-in, slide-in and the gift's fade-in are over by then.
    app.RunSeconds(2.5);
    for (const std::string& name : tested.controls) {
      EXPECT_NE(ActiveControl(root->transform(), name), nullptr) << name << " is not shown";
    }
    std::vector<const engine::GameObject*> shown;
    ShownButtons(root->transform(), shown);
    for (const engine::GameObject* control : shown) {
      const engine::Rect box = HitBox(*control);
      if (!PressReaches(*control, control->GetComponent<engine::RectTransform>()->WorldRect().center())) continue;
      SCOPED_TRACE(control->name());
      EXPECT_GE(box.width, kLeastSide);
      EXPECT_GE(box.height, kLeastSide);
      const engine::Vector2 inset(1.0f);
      for (const engine::Vector2 point : {box.center(), box.min() + inset, box.max() - inset,
                                          engine::Vector2(box.xMin() + 1.0f, box.yMax() - 1.0f),
                                          engine::Vector2(box.xMax() - 1.0f, box.yMin() + 1.0f)}) {
        EXPECT_TRUE(PressReaches(*control, point)) << "at " << point.x << ", " << point.y;
      }
    }
  }
}

// GIVEN the settings screen on a phone WHEN a switch's row is pressed 2 pixels inside its end
// away from the switch (over the icon), or 2 pixels outside that end THEN the press inside turns
// that switch off in the store, and the one outside turns nothing.
TEST_F(TouchTargetsTest, GivenTheSettingsScreen_WhenASwitchRowIsPressedAtItsFarEnd_ThenTheSwitchTurns) {
  struct Case {
    const char* control;
    const char* key;
    float fromEdge;  // pixels right of the row's left edge
    int stored;      // -1: still unset (on)
  };
  const Case cases[] = {
      {"sfxButton", "sfx_switch", 2.0f, 0},
      {"vibrateButton", "vibrate_switch", 2.0f, 0},
      {"sfxButton", "sfx_switch", -2.0f, -1},
      {"vibrateButton", "vibrate_switch", -2.0f, -1},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(std::string(tested.control) + " pressed " + std::to_string(tested.fromEdge) + " px from the row's edge");
    UIManager& screens = StartAt(10, 0);
    screens.ShowSettingsRoot();
    app.RunSeconds(AnimationValue::Instance()->ui_cover_time + 0.05);
    const engine::RectTransform* control = ActiveControl(screens.settingsRoot->transform(), tested.control);
    ASSERT_NE(control, nullptr);
    const engine::Rect row = control->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect picture = control->WorldRect();
    ASSERT_GT(picture.xMin() - row.xMin(), kLeastSide) << "the row's far end lies away from the switch's picture";
    const engine::Vector2 press{row.xMin() + tested.fromEdge, row.center().y};
    engine::Input::Current().PointerDown(press.x, press.y);
    engine::Input::Current().PointerUp(press.x, press.y);
    app.RunFrames(1);
    EXPECT_EQ(store->GetInt(tested.key, -1), tested.stored);
  }
}

}  // namespace
}  // namespace board_testing
