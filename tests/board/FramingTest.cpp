// The camera's framing of a board, against the layout's formulas worked out by hand, and the car's
// waiting place out of that view at any aspect.
#include "board/Framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/models/Models.h"
#include "engine/app/HeadlessApp.h"
#include "engine/media/Camera.h"

namespace {

TEST(FramingTest, GivenBoardsAndScreens_ThenTheCameraStandsWhereTheFormulasPutIt) {
  struct Case {
    const char* name;
    float xMax, xMin, zMax, zMin, width, height;
    float viewWidth, viewHeight;
    engine::Vector3 position;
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
    EXPECT_EQ(framing.rotation, engine::Vector3(69.626f, 0.0f, 0.0f));
  }
}

// GIVEN a board of one tile and the full 4 × 6 board on screens from a tall phone to a very wide
// window WHEN framed THEN every corner of the car's model standing at its waiting place is left of
// the framed camera's viewport or behind the camera: no wheel shows at the edge, at any aspect.
TEST(FramingTest, GivenAnyAspect_ThenTheWaitingCarIsOutOfTheView) {
  struct Board {
    const char* name;
    float xMax, xMin, zMax, zMin;
  };
  const Board boards[] = {{"one tile", -0.5f, -0.5f, 1.5f, 1.5f}, {"full board", 1.5f, -1.5f, 2.5f, -2.5f}};
  const struct {
    int width, height;
  } screens[] = {{1080, 2400}, {540, 960}, {300, 400}, {1000, 1000}, {1280, 720}, {960, 540}, {2400, 1080}, {3840, 1080}};
  const std::shared_ptr<engine::Mesh> car = models::CarMesh();
  for (const auto& screen : screens) {
    engine::HeadlessApp app{engine::DeviceInfo{screen.width, screen.height}};
    engine::GameObject* view = app.engine().world().CreateObject("camera");
    const engine::Camera* camera = view->AddComponent<engine::Camera>();
    for (const Board& board : boards) {
      SCOPED_TRACE(std::string(board.name) + " on " + std::to_string(screen.width) + " x " + std::to_string(screen.height));
      const BoardFraming framing = FrameBoard(board.xMax, board.xMin, board.zMax, board.zMin, static_cast<float>(screen.width),
                                              static_cast<float>(screen.height));
      view->transform().SetPosition(framing.position);
      view->transform().SetLocalEulerAngles(framing.rotation);
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 low = car->boundsMin();
        const engine::Vector3 high = car->boundsMax();
        const engine::Vector3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const engine::Vector3 seen = camera->WorldToViewportPoint(framing.car_waiting_position + local);
        EXPECT_TRUE(seen.z <= camera->nearClipPlane() || seen.x < 0.0f) << "corner " << corner << " at " << seen.x;
      }
    }
  }
}

// GIVEN the full board framed on screens from a tall phone to a very wide window WHEN the car starts
// to drive up to a suitcase at the board's middle or corner along its heading (60° round from +z)
// THEN it starts at least 10 units out and every corner of its model is beyond one same side of
// the viewport: it comes in from out of sight, at any aspect.
TEST(FramingTest, GivenAnyAspect_ThenTheCarStartsItsDriveOutOfTheView) {
  const struct {
    int width, height;
  } screens[] = {{1080, 2400}, {540, 960}, {1000, 1000}, {1280, 720}, {960, 540}, {2400, 1080}, {3840, 1080}};
  const engine::Vector3 suitcases[] = {{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 2.5f}, {-1.5f, 0.0f, -2.5f}};
  const engine::Quaternion heading = engine::QuaternionFromEuler({0.0f, 60.0f, 0.0f});
  const engine::Vector3 forward = heading * engine::Vector3(0.0f, 0.0f, 1.0f);
  const std::shared_ptr<engine::Mesh> car = models::CarMesh();
  for (const auto& screen : screens) {
    engine::HeadlessApp app{engine::DeviceInfo{screen.width, screen.height}};
    engine::GameObject* view = app.engine().world().CreateObject("camera");
    const engine::Camera* camera = view->AddComponent<engine::Camera>();
    const BoardFraming framing =
        FrameBoard(1.5f, -1.5f, 2.5f, -2.5f, static_cast<float>(screen.width), static_cast<float>(screen.height));
    view->transform().SetPosition(framing.position);
    view->transform().SetLocalEulerAngles(framing.rotation);
    for (const engine::Vector3 suitcase : suitcases) {
      SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) + ", suitcase at x " +
                   std::to_string(suitcase.x));
      const float distance = std::max(10.0f, DistanceOutOfView(camera->projectionMatrix() * camera->viewMatrix(), suitcase,
                                                               forward, kCarReach));
      bool beyond[4] = {true, true, true, true};  // left, right, bottom, top
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 low = car->boundsMin();
        const engine::Vector3 high = car->boundsMax();
        const engine::Vector3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const engine::Vector3 seen = camera->WorldToViewportPoint(suitcase + distance * forward + heading * local);
        ASSERT_GT(seen.z, camera->nearClipPlane());
        beyond[0] = beyond[0] && seen.x < 0.0f;
        beyond[1] = beyond[1] && seen.x > 1.0f;
        beyond[2] = beyond[2] && seen.y < 0.0f;
        beyond[3] = beyond[3] && seen.y > 1.0f;
      }
      EXPECT_TRUE(beyond[0] || beyond[1] || beyond[2] || beyond[3]) << "from " << distance << " units";
    }
  }
}

}  // namespace
