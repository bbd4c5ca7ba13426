// The canvas's scale and size for screens of other shapes than the 720 × 1280 design screen.
#include "UiFixture.h"

namespace engine {
namespace {

struct ScreenCase {
  int width;
  int height;
  float scale;
  Vector2 size;  // design units
};

// GIVEN screens of several shapes WHEN a canvas is made THEN it scales by min(W / 720, H / 1280),
// is W / s by H / s design units, and corner-anchored elements sit in the screen's corners.
TEST(CanvasLayout, ScalesTheDesignScreenToFitAndFillsTheScreen) {
  const ScreenCase cases[] = {
      {720, 1280, 1.0f, {720, 1280}},
      {1080, 1920, 1.5f, {720, 1280}},
      {720, 1440, 1.0f, {720, 1440}},
      {960, 1280, 1.0f, {960, 1280}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    HeadlessApp app(DeviceInfo{c.width, c.height});
    Canvas* canvas = Canvas::Create(app.engine().world());
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    ExpectNear(canvas->size(), c.size);

    RectTransform* topRight = CreateInterfaceObject(app.engine().world(), "topRight", &canvas->transform());
    topRight->SetAnchors({1, 1}, {1, 1});
    topRight->SetPivot({1, 1});
    topRight->SetSizeDelta({100, 100});
    topRight->SetAnchoredPosition({0, 0});
    const auto width = static_cast<float>(c.width);
    const auto height = static_cast<float>(c.height);
    const float side = 100 * c.scale;
    ExpectRectNear(topRight->WorldRect(), {width - side, height - side, side, side});
  }
}

// GIVEN a full-screen element WHEN the window changes size THEN after the next frame the canvas
// has scaled again and the element covers the new screen.
TEST(CanvasTest, FollowsTheScreenWhenItChanges) {
  UiScene ui;
  RectTransform* screen = ui.FullScreen("screen");
  ExpectRectNear(screen->WorldRect(), {0, 0, 1080, 1920});

  ui.app.engine().device().screenWidth = 960;
  ui.app.engine().device().screenHeight = 1280;
  ui.app.RunFrames(1);
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.0f);
  ExpectRectNear(screen->WorldRect(), {0, 0, 960, 1280});
}

}  // namespace
}  // namespace engine
