// Scroll views keeping their content within the viewport, clipping it, and sliders.
#include "UiFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// A 400 × 300 viewport at the centre with a 400-wide content hung from its top.
struct ScrolledList : UiScene {
  RectTransform* viewport = Element("scrollRect", {400, 300});
  ScrollView* view = viewport->gameObject().AddComponent<ScrollView>();
  RectTransform* content = Element("content", {400, 1000}, {0, 0}, viewport);

  ScrolledList() {
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    view->SetContent(content);
  }

  // One drag of `pixels` up the screen (negative: down), in `steps` equal moves.
  void Drag(float pixels, int steps = 3) {
    Vector2 at = kScreenCentre;
    view->OnBeginDrag({at, at, {0, 0}});
    for (int step = 0; step < steps; ++step) {
      const Vector2 delta(0, pixels / static_cast<float>(steps));
      at += delta;
      view->OnDrag({at, kScreenCentre, delta});
    }
    view->OnEndDrag({at, kScreenCentre, {0, 0}});
  }
};

struct ScrollCase {
  const char* name;
  float contentHeight;
  bool vertical;
  std::vector<float> drags;  // pixels up the screen
  float contentY;            // the content's anchored y afterwards, design units
};

// GIVEN content hung from the viewport's top WHEN it is dragged THEN it follows the pointer
// (1.5 pixels per design unit) but never shows a gap above or below, a short content stays at the
// top, and with vertical scrolling off it does not move.
TEST(ScrollViewTest, DragsMoveTheContentWithinBounds) {
  const ScrollCase cases[] = {
      {"up", 1000, true, {150}, 100},
      {"up, then down", 1000, true, {300, -150}, 100},
      {"down at the top", 1000, true, {-150}, 0},
      {"far up: the bottom stops at the viewport's bottom", 1000, true, {3000}, 700},
      {"content shorter than the viewport", 200, true, {150}, 0},
      {"vertical scrolling off", 1000, false, {150}, 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScrolledList ui;
    ui.content->SetSize({400, c.contentHeight});
    ui.view->SetVertical(c.vertical);
    for (float pixels : c.drags) ui.Drag(pixels);
    ExpectNear(ui.content->anchoredPosition(), {0, c.contentY});
  }
}

// GIVEN a content dragged 60 pixels up over three frames WHEN the pointer is released at once,
// after holding still, or released and then pressed again THEN a quick release glides on, slowing,
// for 0.6 s and stops within bounds, a still one stays where the finger left it, and a press
// stops the glide where the content is.
TEST(ScrollViewTest, AQuickReleaseGlidesOnUntilItStopsOrAPressStopsIt) {
  struct Case {
    const char* name;
    float contentHeight;
    double holdSeconds;  // still before the release
    bool pressAfter;     // pressed again 0.1 s after the release
    float minimumY;      // the content's anchored y at the end, design units
    float maximumY;
  };
  // 60 pixels are 40 units, in 3 frames 800 units a second: the glide adds 800 × 0.6 / 2 = 240.
  const Case cases[] = {
      {"quick release", 3000, 0.0, false, 279, 281},
      {"quick release near the bottom: stops at the bound", 400, 0.0, false, 100, 100},
      {"held still first", 3000, 0.2, false, 40, 40},
      {"pressed again", 3000, 0.0, true, 100, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrolledList ui;
    ui.content->SetSize({400, c.contentHeight});
    Vector2 at = kScreenCentre;
    ui.view->OnBeginDrag({at, kScreenCentre, {0, 0}});
    for (int step = 0; step < 3; ++step) {
      ui.app.RunFrames(1);
      const Vector2 delta(0, 20);
      at += delta;
      ui.view->OnDrag({at, kScreenCentre, delta});
    }
    if (c.holdSeconds > 0.0) ui.app.RunSeconds(c.holdSeconds);
    ui.view->OnEndDrag({at, kScreenCentre, {0, 0}});
    if (c.pressAfter) {
      ui.app.RunSeconds(0.1);
      ui.view->OnPointerDown({at, at, {0, 0}});
      EXPECT_FALSE(ui.view->isGliding());
    }
    ui.app.RunSeconds(0.7);
    EXPECT_FALSE(ui.view->isGliding());
    EXPECT_GE(ui.content->anchoredPosition().y, c.minimumY);
    EXPECT_LE(ui.content->anchoredPosition().y, c.maximumY);
  }
}

// GIVEN a card of the content that reaches below the viewport, and a button after the scroll view
// WHEN they are drawn and hit THEN the card is cut to the viewport and only its visible part takes
// the pointer, while the button is not cut.
TEST(ScrollViewTest, ClipsWhatLiesBelowToTheViewport) {
  ScrolledList ui;
  Image* card = ui.ImageElement("Group_00", {254, 254}, {0, -250}, ui.content);
  card->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  card->rectTransform()->SetAnchoredPosition({0, -250});
  ui.ImageElement("drawButton", {100, 100}, {0, -300});

  const auto items = ui.canvas->DrawList();
  ASSERT_EQ(items.size(), 2u);
  ASSERT_TRUE(items.front().clip.has_value());
  ExpectRectNear(*items.front().clip, ui.viewport->WorldRect());
  EXPECT_FALSE(items.back().clip.has_value());
  EXPECT_EQ(NamesOf(ui.canvas->HitTest(ScreenPoint({0, -300}))), std::vector<std::string>{"drawButton"});
  // The card spans 123 … 377 units below the top, the viewport 0 … 300.
  EXPECT_EQ(NamesOf(ui.canvas->HitTest(ScreenPoint({0, 150 - 200}))), std::vector<std::string>{"Group_00"});
  EXPECT_TRUE(ui.canvas->HitTest(ScreenPoint({0, 150 - 350})).empty());
}

// GIVEN a 300-wide slider with a fill WHEN its value is set and it is pressed THEN the fill spans
// the value's share of the slider and a press sets the value from where it lands, unless the
// slider is not interactable.
TEST(SliderTest, FillFollowsTheValueAndPressesSetIt) {
  UiScene ui;
  RectTransform* track = ui.Element("unlockProgress", {300, 20});
  auto* slider = track->gameObject().AddComponent<Slider>();
  RectTransform* fill = ui.Element("fill", {0, 0}, {0, 0}, track);
  fill->SetAnchors({0, 0}, {0, 1});
  slider->SetFillRect(fill);
  float reported = -1;
  slider->SetOnValueChanged([&](float value) { reported = value; });

  slider->SetValue(7.0f / 41.0f);
  EXPECT_NEAR(fill->WorldRect().width, 300 * kScale * 7.0f / 41.0f, 1e-3f);
  EXPECT_FLOAT_EQ(fill->WorldRect().x, track->WorldRect().x);

  const Vector2 threeQuarters = ScreenPoint({75, 0});
  slider->OnPointerDown({threeQuarters, threeQuarters, {0, 0}});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(reported, 0.75f);

  slider->SetInteractable(false);
  slider->OnDrag({ScreenPoint({-150, 0}), threeQuarters, {-225, 0}});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
}  // namespace engine
