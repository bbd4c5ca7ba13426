// The stage the board plays on: the suitcase half and how two of them shut, the car with its
// container and clips playing the completion as a show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../board/BoardChecks.h"
#include "../board/BoardFixture.h"
#include "MeshChecks.h"
#include "content/models/Models.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshFilter.h"
#include "presentation/AnimationValue.h"

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kTolerance = 1e-4f;

bool HasPoint(const std::vector<Vector2>& points, Vector2 wanted) {
  return std::any_of(points.begin(), points.end(),
                     [wanted](Vector2 point) { return glm::all(glm::lessThan(glm::abs(point - wanted), Vector2(kTolerance))); });
}

// GIVEN the suitcase half WHEN a second half lies upside down on it, turned over either way a swipe
// turns it (about x or about z) THEN the shut suitcase is 0.96 high, and the handle and clasps,
// outside the shell, reach the seam where the lid's meet them point for point.
TEST(StageModelsTest, TwoSuitcaseHalvesShutIntoOneSuitcaseWhoseHandleAndClaspsLineUp) {
  const auto half = models::SuitcaseHalfMesh();
  float top = 0.0f;
  float bottom = 1.0f;
  std::vector<Vector2> atSeam;  // where the hardware outside the shell meets the seam
  bool handleFacesTheCamera = false;
  for (const Vector3& vertex : half->vertices()) {
    top = std::max(top, vertex.y);
    bottom = std::min(bottom, vertex.y);
    const bool outside = std::max(std::abs(vertex.x), std::abs(vertex.z)) > models::kSuitcaseWidth / 2.0f + 0.01f;
    if (!outside) continue;
    EXPECT_LE(vertex.y, TouchArea::SUITCASE_THICKNESS + kTolerance);
    if (std::abs(vertex.y - TouchArea::SUITCASE_THICKNESS) < kTolerance) atSeam.emplace_back(vertex.x, vertex.z);
    handleFacesTheCamera = handleFacesTheCamera || vertex.z < -models::kSuitcaseWidth / 2.0f - 0.05f;
  }
  EXPECT_FLOAT_EQ(bottom, 0.0f);
  EXPECT_FLOAT_EQ(top + top, 2.0f * TouchArea::SUITCASE_THICKNESS);
  ASSERT_FALSE(atSeam.empty());
  EXPECT_TRUE(handleFacesTheCamera);
  for (const Vector2 point : atSeam) {
    // The lid turned about z has this point at (−x, z), turned about x at (x, −z), both at the seam.
    EXPECT_TRUE(HasPoint(atSeam, {-point.x, point.y})) << point.x << ", " << point.y;
    EXPECT_TRUE(HasPoint(atSeam, {point.x, -point.y})) << point.x << ", " << point.y;
  }
}

class StageTest : public board_testing::BoardTest {
 protected:
  // Level index 5 as two suitcase halves side by side, the left one shut onto the right: the level
  // is complete and the car comes for the suitcase.
  GameManager& Pack() {
    UseLevels(board_testing::Grid({"0,0,-1,-1"}));
    SetProgress(5);
    store->SetInt("has_rate", 1);
    GameManager& board = Start();
    TileAt(board, 0, 0)->JudgeStack(Direction::Right);
    EXPECT_TRUE(board.getGameComplete());
    return board;
  }

  // Runs until `done` holds, at most `seconds`.
  template <class Done>
  void RunUntil(Done done, double seconds) {
    const double until = app.engine().time().time() + seconds;
    while (!done() && app.engine().time().time() < until) app.RunFrames(1);
  }

  static platform::Transform& Body(GameManager& board) { return *board.car_container->parent(); }
};

// GIVEN the game scene WHEN the car is read THEN its container lies on the load floor, at the
// car's inside height, and the floor is flat under all of the packed suitcase, however it is turned.
TEST_F(StageTest, TheCarsContainerLiesOnItsLoadFloorWideEnoughForTheSuitcase) {
  GameManager& board = Start();
  platform::Transform& body = Body(board);
  EXPECT_EQ(body.parent(), &board.car->transform());
  const Vector3 container = board.car_container->localPosition();
  EXPECT_NEAR(container.y, TouchArea::CAR_INSIDE_HEIGHT, kTolerance);
  const platform::Mesh& mesh = *body.gameObject().GetComponent<platform::MeshFilter>()->mesh();
  const float reach = models::kSuitcaseWidth / 2.0f;
  for (const float x : {-reach, 0.0f, reach}) {
    for (const float z : {-reach, 0.0f, reach}) {
      EXPECT_NEAR(content_testing::HeightAbove(mesh, container.x + x, container.z + z).value_or(0.0f), TouchArea::CAR_INSIDE_HEIGHT, kTolerance)
          << x << ", " << z;
    }
  }
}

// GIVEN a completed level WHEN the suitcase has landed in the car and been pressed shut THEN it
// rests on the load floor; the car drives off along its forward direction until neither it nor the
// suitcase is on screen; and "Take 000" then puts its body back in place.
TEST_F(StageTest, ThePackedSuitcaseRidesOffScreenInTheCarWhichTheIdleClipPutsBack) {
  GameManager& board = Pack();
  TouchArea& packed = *board.finishArea;
  RunUntil([&] { return packed.target_touch_num == 3; }, 5.0);
  ASSERT_EQ(packed.target_touch_num, 3);
  app.RunSeconds(AnimationValue::Instance()->car_scale_time + 0.05);
  platform::Transform& suitcase = *packed.parentTransform;
  EXPECT_EQ(suitcase.parent(), board.car_container.Get());
  EXPECT_NEAR(suitcase.position().y - board.car->transform().position().y, TouchArea::CAR_INSIDE_HEIGHT, 1e-3f);

  platform::Transform& body = Body(board);
  const Vector3 parked = body.position();
  const Vector3 forward = board.car->transform().forward();
  for (int tap = 0; tap < 3; ++tap) packed.TouchToClose();
  RunUntil([&] { return board.car->clipName() == "Take 004"; }, 3.0);
  ASSERT_EQ(board.car->clipName(), "Take 004");
  RunUntil([&] { return !board.car->isPlaying(); }, 5.0);
  const Vector3 driven = body.position() - parked;
  EXPECT_GT(glm::dot(driven, forward), 15.0f);
  EXPECT_LT(glm::length(driven - glm::dot(driven, forward) * forward), 0.01f);
  const platform::Camera& camera = *platform::Camera::Main();
  for (const Vector3 point : {body.position(), suitcase.position()}) {
    const Vector3 seen = camera.WorldToViewportPoint(point);
    const bool onScreen = seen.z > 0.0f && seen.x > -0.2f && seen.x < 1.2f && seen.y > -0.2f && seen.y < 1.2f;
    EXPECT_FALSE(onScreen) << seen.x << ", " << seen.y << ", " << seen.z;
  }

  board.car->Play("Take 000");
  RunUntil([&] { return !board.car->isPlaying(); }, 2.0);
  EXPECT_TRUE(board_testing::Near(body.localPosition(), Vector3(0.0f)));
  EXPECT_TRUE(platform::SameRotation(body.localRotation(), platform::Quaternion(1, 0, 0, 0)));
  EXPECT_TRUE(board_testing::Near(body.localScale(), Vector3(1.0f)));
}

// GIVEN the car's three pressing clips WHEN each is sampled THEN each squashes the body and lets
// it spring back to its full height, each harder than the one before.
TEST_F(StageTest, EachClosingPressSquashesTheCarHarderAndSpringsBack) {
  GameManager& board = Start();
  platform::Transform& body = Body(board);
  float before = 1.0f;
  for (const char* name : {"Take 001", "Take 002", "Take 003"}) {
    const platform::AnimationClip* clip = board.car->controller()->FindClip(name);
    ASSERT_NE(clip, nullptr) << name;
    float lowest = 1.0f;
    for (int step = 0; step <= 100; ++step) {
      clip->Sample(board.car->transform(), clip->length() * static_cast<float>(step) / 100.0f);
      lowest = std::min(lowest, body.localScale().y);
    }
    EXPECT_LT(lowest, before) << name;
    EXPECT_NEAR(body.localScale().y, 1.0f, kTolerance) << name;
    before = lowest;
  }
}

}  // namespace
