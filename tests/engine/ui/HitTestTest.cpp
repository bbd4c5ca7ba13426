// Which graphics take the pointer, topmost first, and what buttons do with a click.
#include <functional>

#include "UiFixture.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInputSwitch.h"

namespace engine {
namespace {

// Two screens under the canvas. The back screen has its own pointer-input switch and a 200 × 200
// image; the front screen, drawn later, is an alpha group holding a 100 × 100 image and, above it,
// a hint of the same size that takes no pointer input. All are centred.
struct TwoScreens : UiScene {
  RectTransform* backScreen = FullScreen("backScreen");
  PointerInputSwitch* backSwitch = backScreen->gameObject().AddComponent<PointerInputSwitch>();
  Image* back = ImageElement("back", {200, 200}, {0, 0}, backScreen);
  RectTransform* frontScreen = FullScreen("frontScreen");
  AlphaGroup* frontGroup = frontScreen->gameObject().AddComponent<AlphaGroup>();
  Image* front = ImageElement("front", {100, 100}, {0, 0}, frontScreen);
  Image* hint = ImageElement("hint", {100, 100}, {0, 0}, frontScreen);

  TwoScreens() { hint->SetTakesPointerInput(false); }
};

struct HitCase {
  const char* name;
  std::function<void(TwoScreens&)> change;
  Vector2 point;  // design units from the centre
  std::vector<std::string> hits;
};

// GIVEN the two screens, changed as each case says, WHEN the canvas is hit at a point THEN it lists
// the graphics that take pointer input there, topmost first.
TEST(HitTest, ListsGraphicsTakingInputTopmostFirst) {
  const HitCase cases[] = {
      {"as built: the hint takes nothing", [](TwoScreens&) {}, {0, 0}, {"front", "back"}},
      {"outside the front image", [](TwoScreens&) {}, {75, 0}, {"back"}},
      {"the hint takes input", [](TwoScreens& t) { t.hint->SetTakesPointerInput(true); }, {0, 0}, {"hint", "front", "back"}},
      {"a faded group still blocks", [](TwoScreens& t) { t.frontGroup->SetAlpha(0); }, {0, 0}, {"front", "back"}},
      {"a group that lets input through", [](TwoScreens& t) { t.frontGroup->SetBlocksPointerInput(false); }, {0, 0}, {"back"}},
      {"front screen inactive", [](TwoScreens& t) { t.frontScreen->gameObject().SetActive(false); }, {0, 0}, {"back"}},
      {"front image disabled", [](TwoScreens& t) { t.front->SetEnabled(false); }, {0, 0}, {"back"}},
      {"back screen's input switched off", [](TwoScreens& t) { t.backSwitch->SetEnabled(false); }, {0, 0}, {"front"}},
      {"front screen moved below", [](TwoScreens& t) { t.frontScreen->transform().SetAsFirstSibling(); }, {0, 0}, {"back", "front"}},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TwoScreens ui;
    c.change(ui);
    EXPECT_EQ(NamesOf(ui.canvas->HitTest(ScreenPoint(c.point))), c.hits);
    EXPECT_EQ(NamesOf(InterfaceHitTest(ui.world, ScreenPoint(c.point))), c.hits);
  }
}

struct ClickCase {
  const char* name;
  bool buttonInteractable;
  bool groupInteractable;
  int clicks;
};

// GIVEN a button on an image inside an alpha group WHEN the topmost hit's button is clicked THEN
// its action runs only if the button and the group are interactable, and a button that is not is
// drawn tinted.
TEST(ButtonTest, OnlyAnInteractableButtonActsOnAClick) {
  const ClickCase cases[] = {
      {"interactable", true, true, 1},
      {"button not interactable", false, true, 0},
      {"group not interactable", true, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    RectTransform* group = ui.FullScreen("group");
    group->gameObject().AddComponent<AlphaGroup>()->SetInteractable(c.groupInteractable);
    Image* image = ui.ImageElement("undoButton", {120, 80}, {0, 0}, group);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetInteractable(c.buttonInteractable);
    int clicks = 0;
    button->AddOnClick([&] { ++clicks; });

    const auto hits = ui.canvas->HitTest(kScreenCentre);
    ASSERT_EQ(NamesOf(hits), std::vector<std::string>{"undoButton"});
    auto* handler = hits.front()->gameObject().GetComponentInParent<PointerClickHandler>();
    ASSERT_NE(handler, nullptr);
    handler->OnPointerClick({kScreenCentre, kScreenCentre, {0, 0}});
    EXPECT_EQ(clicks, c.clicks);

    const auto drawn = ui.canvas->DrawList();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().color, c.clicks == 1 ? kWhite : Button::kDisabledTint);
  }
}

}  // namespace
}  // namespace engine
