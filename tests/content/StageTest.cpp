// The stage the board plays on: the suitcase half and how two of them shut, the car with its
// container and clips playing the completion as a show, and the tuning table's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../board/BoardChecks.h"
#include "../board/BoardFixture.h"
#include "MeshChecks.h"
#include "content/models/Models.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshFilter.h"
#include "presentation/AnimationValue.h"

namespace {

using engine::Vector2;
using engine::Vector3;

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
    board.TryMove(BoardState::CellIndex(0, 0), Direction::Right);
    EXPECT_TRUE(board.getGameComplete());
    return board;
  }

  // Runs until `done` holds, at most `seconds`.
  template <class Done>
  void RunUntil(Done done, double seconds) {
    const double until = app.engine().time().time() + seconds;
    while (!done() && app.engine().time().time() < until) app.RunFrames(1);
  }

  static engine::Transform& Body(GameManager& board) { return *board.wiring.car_container->parent(); }
};

// GIVEN the game scene WHEN the car is read THEN its container lies on the load floor, at the
// car's inside height, and the floor is flat under all of the packed suitcase, however it is turned.
TEST_F(StageTest, TheCarsContainerLiesOnItsLoadFloorWideEnoughForTheSuitcase) {
  GameManager& board = Start();
  engine::Transform& body = Body(board);
  EXPECT_EQ(body.parent(), &board.wiring.car->transform());
  const Vector3 container = board.wiring.car_container->localPosition();
  EXPECT_NEAR(container.y, TouchArea::CAR_INSIDE_HEIGHT, kTolerance);
  const engine::Mesh& mesh = *body.gameObject().GetComponent<engine::MeshFilter>()->mesh();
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
  TouchArea& packed = *board.level().finishArea;
  RunUntil([&] { return packed.target_touch_num == 3; }, 5.0);
  ASSERT_EQ(packed.target_touch_num, 3);
  app.RunSeconds(AnimationValue::Instance()->car_scale_time + 0.05);
  engine::Transform& suitcase = *packed.parentTransform;
  EXPECT_EQ(suitcase.parent(), board.wiring.car_container.Get());
  EXPECT_NEAR(suitcase.position().y - board.wiring.car->transform().position().y, TouchArea::CAR_INSIDE_HEIGHT, 1e-3f);

  engine::Transform& body = Body(board);
  const Vector3 parked = body.position();
  const Vector3 forward = board.wiring.car->transform().forward();
  for (int tap = 0; tap < 3; ++tap) packed.TouchToClose();
  RunUntil([&] { return board.wiring.car->clipName() == "Take 004"; }, 3.0);
  ASSERT_EQ(board.wiring.car->clipName(), "Take 004");
  RunUntil([&] { return !board.wiring.car->isPlaying(); }, 5.0);
  const Vector3 driven = body.position() - parked;
  EXPECT_GT(glm::dot(driven, forward), 15.0f);
  EXPECT_LT(glm::length(driven - glm::dot(driven, forward) * forward), 0.01f);
  const engine::Camera& camera = *engine::Camera::Main();
  for (const Vector3 point : {body.position(), suitcase.position()}) {
    const Vector3 seen = camera.WorldToViewportPoint(point);
    const bool onScreen = seen.z > 0.0f && seen.x > -0.2f && seen.x < 1.2f && seen.y > -0.2f && seen.y < 1.2f;
    EXPECT_FALSE(onScreen) << seen.x << ", " << seen.y << ", " << seen.z;
  }

  board.wiring.car->Play("Take 000");
  RunUntil([&] { return !board.wiring.car->isPlaying(); }, 2.0);
  EXPECT_TRUE(board_testing::Near(body.localPosition(), Vector3(0.0f)));
  EXPECT_TRUE(engine::SameRotation(body.localRotation(), engine::Quaternion(1, 0, 0, 0)));
  EXPECT_TRUE(board_testing::Near(body.localScale(), Vector3(1.0f)));
}

// GIVEN the car's three pressing clips WHEN each is sampled THEN each squashes the body and lets
// it spring back to its full height, each harder than the one before.
TEST_F(StageTest, EachClosingPressSquashesTheCarHarderAndSpringsBack) {
  GameManager& board = Start();
  engine::Transform& body = Body(board);
  float before = 1.0f;
  for (const char* name : {"Take 001", "Take 002", "Take 003"}) {
    const engine::AnimationClip* clip = board.wiring.car->controller()->FindClip(name);
    ASSERT_NE(clip, nullptr) << name;
    float lowest = 1.0f;
    for (int step = 0; step <= 100; ++step) {
      clip->Sample(board.wiring.car->transform(), clip->length() * static_cast<float>(step) / 100.0f);
      lowest = std::min(lowest, body.localScale().y);
    }
    EXPECT_LT(lowest, before) << name;
    EXPECT_NEAR(body.localScale().y, 1.0f, kTolerance) << name;
    before = lowest;
  }
}

// The curves of the tuning table by what they must do: a bump goes out and comes back to where it
// started; a progress curve runs from the start to the end of its tween.
struct CurveShape {
  const char* field;
  bool bump;
};

// GIVEN the shipped tuning THEN every bump returns to 0 and every progress curve ends at 1; the
// landing bump and the jump into the car wait for the flip to end; the flip takes about a quarter
// of a second and overshoots a little; pieces land in the car bottom first; popups drop in past
// their place and settle; and the camera's pan to the next level eases in, keeps its speed across
// its two halves and eases out.
TEST_F(StageTest, TheShippedTuningFeelsSnappyAndKeepsItsOrder) {
  Start();
  AnimationValue& tuning = *AnimationValue::Instance();
  const CurveShape shapes[] = {
      {"curve_scale_horizontal", true},    {"curve_scale_vertical", true},      {"curve_swing", true},
      {"curve_car_scale", true},           {"curve_googs_shake", true},         {"curve_flip_rotation", false},
      {"curve_camera_down", false},        {"curve_camera_translation", false}, {"curve_jump_up", false},
      {"curve_jump_down", false},          {"curve_camera_next_level1", false}, {"curve_camera_next_level2", false},
      {"curve_guide_flip", false},         {"curve_ui_pop_in", false},          {"curve_ui_pop_out", false},
      {"curve_ui_cover_in", false},        {"curve_ui_cover_out", false},       {"curve_ui_clunk_in_scale", false},
      {"curve_ui_clunk_in_alpha", false},  {"curve_ui_clunk_out_scale", false}, {"curve_ui_clunk_out_alpha", false},
  };
  for (const CurveShape& shape : shapes) {
    const AnimationValue::Field field = tuning.FindField(shape.field);
    engine::Curve* const* curve = std::get_if<engine::Curve*>(&field);
    ASSERT_NE(curve, nullptr) << shape.field;
    EXPECT_NEAR((*curve)->Evaluate(0.0f), 0.0f, kTolerance) << shape.field;
    EXPECT_NEAR((*curve)->Evaluate(1.0f), shape.bump ? 0.0f : 1.0f, kTolerance) << shape.field;
    float reach = 0.0f;
    for (int step = 0; step <= 50; ++step) reach = std::max(reach, std::abs((*curve)->Evaluate(static_cast<float>(step) / 50.0f)));
    EXPECT_GT(reach, shape.bump ? 0.02f : 0.99f) << shape.field;
  }

  EXPECT_GE(tuning.scale_delay_time, tuning.flip_time);
  EXPECT_GE(tuning.flip_time, 0.2f);
  EXPECT_LE(tuning.flip_time, 0.3f);
  const auto highest = [](const engine::Curve& curve) {
    float peak = 0.0f;
    for (int step = 0; step <= 100; ++step) peak = std::max(peak, curve.Evaluate(static_cast<float>(step) / 100.0f));
    return peak;
  };
  EXPECT_GT(highest(tuning.curve_flip_rotation), 1.01f);
  EXPECT_LT(highest(tuning.curve_flip_rotation), 1.1f);
  EXPECT_GT(tuning.jump_interval_time, 0.0f);
  EXPECT_GT(highest(tuning.curve_ui_pop_in), 1.01f);

  // Speeds of the camera, world units per second, at the ends of its two halves.
  const float half = tuning.camera_next_level_distance / 2.0f;
  const auto speed = [half](const engine::Curve& curve, float at, float time) {
    constexpr float kStep = 1e-3f;
    const float from = std::clamp(at - kStep, 0.0f, 1.0f);
    const float to = std::clamp(at + kStep, 0.0f, 1.0f);
    return half * (curve.Evaluate(to) - curve.Evaluate(from)) / (to - from) / time;
  };
  const float t1 = tuning.camera_next_level_time1;
  const float t2 = tuning.camera_next_level_time2;
  EXPECT_NEAR(speed(tuning.curve_camera_next_level1, 0.0f, t1), 0.0f, 0.1f);
  EXPECT_NEAR(speed(tuning.curve_camera_next_level2, 1.0f, t2), 0.0f, 0.1f);
  const float join = speed(tuning.curve_camera_next_level1, 1.0f, t1);
  EXPECT_GT(join, 1.0f);
  EXPECT_NEAR(speed(tuning.curve_camera_next_level2, 0.0f, t2), join, 0.05f * join);
}

}  // namespace
