// The camera's framing of a board, against the layout's formulas worked out by hand.
#include "board/Framing.h"

#include <gtest/gtest.h>

namespace {

TEST(FramingTest, GivenBoardsAndScreens_ThenTheCameraStandsWhereTheFormulasPutIt) {
  struct Case {
    const char* name;
    float xMax, xMin, zMax, zMin, width, height;
    float viewWidth, viewHeight;
    platform::Vector3 position;
  };
  const Case cases[] = {
      // The full 4 × 6 board: its height decides the distance.
      {"full board, 9:16", 1.5f, -1.5f, 2.5f, -2.5f, 1080, 1920, 4, 6, {0.0f, 7.65626f, -3.38864f}},
      // The same board on a narrower screen: its width decides.
      {"full board, 9:20", 1.5f, -1.5f, 2.5f, -2.5f, 1080, 2400, 4, 6, {0.0f, 9.49529f, -4.07161f}},
      {"one column", 0.5f, 0.5f, 2.5f, -2.5f, 1080, 1920, 1, 6, {0.5f, 7.65626f, -3.38864f}},
      // A single tile: the least distance holds the camera back.
      {"one tile", -0.5f, -0.5f, 1.5f, 1.5f, 1080, 1920, 1, 1, {-0.5f, 5.68f, -0.70032f}},
      {"wide and short, 1:2", 1.5f, -1.5f, 0.5f, -0.5f, 720, 1440, 4, 2, {0.0f, 8.54576f, -3.35548f}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    const BoardFraming framing =
        FrameBoard(tested.xMax, tested.xMin, tested.zMax, tested.zMin, tested.width, tested.height);
    EXPECT_EQ(framing.view_width, tested.viewWidth);
    EXPECT_EQ(framing.view_height, tested.viewHeight);
    EXPECT_NEAR(framing.position.x, tested.position.x, 1e-3f);
    EXPECT_NEAR(framing.position.y, tested.position.y, 1e-3f);
    EXPECT_NEAR(framing.position.z, tested.position.z, 1e-3f);
    EXPECT_EQ(framing.rotation, platform::Vector3(69.626f, 0.0f, 0.0f));
  }
}

}  // namespace
