// The device's grade: its bounds on the screen size and the graphics memory, and the grade a
// scene takes and keeps for its engine.
#include "presentation/DeviceGrade.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"

namespace {

// GIVEN screens and graphics memories either side of each bound THEN the grade is the one of the
// smallest bound the device stays within, and the memory caps it at 0 and at 2.
TEST(DeviceGradeTest, GivenDevicesEitherSideOfEachBound_ThenTheyGetTheirGrades) {
  struct Case {
    int width;   // pixels
    int height;  // pixels
    int memory;  // megabytes
    int grade;
  };
  const Case cases[] = {
      {480, 1920, 2048, 0},  {1080, 800, 2048, 0},  {1080, 1920, 256, 0}, {481, 801, 257, 1},
      {720, 1920, 2048, 1},  {1080, 1280, 2048, 1}, {721, 1281, 2048, 2}, {1080, 1920, 2048, 2},
      {1440, 2560, 512, 2},  {1081, 1921, 513, 3},  {1440, 2560, 2048, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.memory << " MB");
    EXPECT_EQ(DeviceGrade::Of({c.width, c.height, c.memory, engine::DeviceKind::Handheld}), c.grade);
  }
}

// GIVEN a grade taken on a small screen WHEN the screen grows THEN the grade kept is still the one
// taken, and effects play only once a grade of 1 or more is taken.
TEST(DeviceGradeTest, GivenAGradeTaken_ThenItIsKeptUntilTheNextOneIsTaken) {
  engine::HeadlessApp app;
  app.engine().device() = {480, 800, 2048, engine::DeviceKind::Handheld};
  EXPECT_EQ(DeviceGrade::Take(), 0);
  app.engine().device() = {1080, 1920, 2048, engine::DeviceKind::Handheld};
  EXPECT_EQ(DeviceGrade::Current(), 0);
  EXPECT_FALSE(DeviceGrade::PlaysEffects());
  EXPECT_EQ(DeviceGrade::Take(), 2);
  EXPECT_TRUE(DeviceGrade::PlaysEffects());
}

// GIVEN a grade of 2 taken in one engine WHEN that engine ends and a new one starts THEN the new
// one's grade is 0 until it takes its own.
TEST(DeviceGradeTest, GivenAGradeTaken_WhenANewEngineStarts_ThenItsGradeIsZeroUntilTaken) {
  {
    engine::HeadlessApp first;
    first.engine().device() = {1080, 1920, 2048, engine::DeviceKind::Handheld};
    ASSERT_EQ(DeviceGrade::Take(), 2);
  }
  const engine::HeadlessApp second;
  EXPECT_EQ(DeviceGrade::Current(), 0);
  EXPECT_FALSE(DeviceGrade::PlaysEffects());
}

}  // namespace
