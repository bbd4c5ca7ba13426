// The desktop backend's window on a display (run under Xvfb, 1080 × 1920): full screen on the
// window's monitor and back to the size and place it had, with the game's screen size following;
// a window larger than the screen is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/DesktopApp.h"

namespace engine {
namespace {

class DesktopWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    DesktopApp::Settings settings;
    settings.fontFile = FLIPCASE_FONT_FILE;
    settings.sound = false;
    std::string problem;
    app = DesktopApp::Open(settings, problem);
    ASSERT_NE(app, nullptr) << problem;
  }
  // The game's screen size once it is `expected`, or after 60 frames: the display tells the window
  // of its new size in an event that a later frame takes.
  std::pair<int, int> ScreenSizeAfterFrames(std::pair<int, int> expected) {
    std::pair<int, int> size;
    for (int frame = 0; frame < 60 && size != expected; ++frame) {
      app->RunFixedFrame(1.0 / 60.0);
      size = {app->engine().device().screenWidth, app->engine().device().screenHeight};
    }
    return size;
  }

  std::unique_ptr<DesktopApp> app;
};

// GIVEN the window at 540 × 960 WHEN full screen is switched on and off THEN the game's screen is
// first the whole 1080 × 1920 display, then the window's 540 × 960 again.
TEST_F(DesktopWindowTest, FullScreenFillsTheMonitorAndGivesTheWindowBack) {
  ASSERT_EQ(ScreenSizeAfterFrames({540, 960}), std::pair(540, 960));
  EXPECT_FALSE(app->isFullScreen());
  app->ToggleFullScreen();
  EXPECT_TRUE(app->isFullScreen());
  EXPECT_EQ(ScreenSizeAfterFrames({1080, 1920}), std::pair(1080, 1920));
  app->ToggleFullScreen();
  EXPECT_FALSE(app->isFullScreen());
  EXPECT_EQ(ScreenSizeAfterFrames({540, 960}), std::pair(540, 960));
}

// GIVEN the 1080 × 1920 screen WHEN a window one pixel wider or taller than it is asked for THEN
// none opens, and the reason names both sizes; WHEN one of the screen's size THEN it opens at that
// size.
TEST(DesktopWindowSizeTest, AWindowLargerThanTheScreenIsRefused) {
  struct Case {
    int width;
    int height;
    std::string problem;
  };
  const Case cases[] = {
      {1081, 960, "the window's size 1081x960 is larger than the screen's 1080x1920"},
      {540, 1921, "the window's size 540x1921 is larger than the screen's 1080x1920"},
      {1080, 1920, ""},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::Message() << tested.width << "x" << tested.height);
    DesktopApp::Settings settings;
    settings.width = tested.width;
    settings.height = tested.height;
    settings.fontFile = FLIPCASE_FONT_FILE;
    settings.sound = false;
    std::string problem;
    const std::unique_ptr<DesktopApp> app = DesktopApp::Open(settings, problem);
    EXPECT_EQ(problem, tested.problem);
    ASSERT_EQ(app != nullptr, tested.problem.empty());
    if (app) {
      EXPECT_EQ(app->engine().device().screenWidth, tested.width);
      EXPECT_EQ(app->engine().device().screenHeight, tested.height);
    }
  }
}

}  // namespace
}  // namespace engine
