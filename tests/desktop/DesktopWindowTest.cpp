// The desktop backend's window on a display (run under Xvfb): full screen on the window's monitor
// and back to the size and place it had, with the game's screen size following.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
