// Keyframe clips sampled onto child paths, and the animator playing them from a controller.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"

namespace engine {
namespace {

// The gift box: a root that turns 0 → 180° about y over 2 s, and its lid "Body/Lid", which rises
// 0 → 2 over 1 s on a curve flat at both ends and tips 0 → 90° about x at a steady rate.
std::shared_ptr<const AnimatorController> GiftBoxController() {
  std::vector<ClipChannel> channels{
      {"Body/Lid", ClipProperty::PositionY, Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}})},
      {"Body/Lid", ClipProperty::RotationX, Curve({{0.0f, 0.0f, 90.0f, 90.0f}, {1.0f, 90.0f, 90.0f, 90.0f}})},
      {"", ClipProperty::RotationY, Curve({{0.0f, 0.0f, 90.0f, 90.0f}, {2.0f, 180.0f, 90.0f, 90.0f}})},
      {"Body/Missing", ClipProperty::ScaleX, Curve({{0.0f, 3.0f, 0.0f, 0.0f}})},
  };
  return std::make_shared<AnimatorController>("Controller/GiftBox",
                                              std::vector<AnimationClip>{AnimationClip("Take 001", channels)});
}

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().resources().Register("Controller/GiftBox", GiftBoxController());
    box = world.CreateObject("box");
    GameObject* body = world.CreateObject("Body", &box->transform());
    world.CreateObject("Lid", &body->transform())->transform().SetLocalPosition({0.3f, 5.0f, -0.2f});
    lid = AnimationClip::Find(box->transform(), "Body/Lid");
    ASSERT_NE(lid, nullptr);
  }
  std::shared_ptr<const AnimatorController> LoadController() {
    return app.engine().resources().Load<AnimatorController>("Controller/GiftBox");
  }

  // The lid's height and tilt and the box's turn are as the clip has them at `time`.
  void ExpectPose(float lidY, float lidTilt, float boxTurn) const {
    EXPECT_NEAR(lid->localPosition().y, lidY, 1e-4f);
    EXPECT_TRUE(SameRotation(lid->localRotation(), QuaternionFromEuler({lidTilt, 0.0f, 0.0f}), 1e-6f))
        << "lid tilt " << lid->localEulerAngles().x << ", expected " << lidTilt;
    EXPECT_TRUE(SameRotation(box->transform().localRotation(), QuaternionFromEuler({0.0f, boxTurn, 0.0f}), 1e-6f))
        << "box turn " << box->transform().localEulerAngles().y << ", expected " << boxTurn;
  }

  HeadlessApp app;
  World& world = app.engine().world();
  GameObject* box = nullptr;
  Transform* lid = nullptr;
};

struct SampleCase {
  const char* name;
  float time;
  float lidY;
  float lidTilt;
  float boxTurn;
};

std::string CaseName(const testing::TestParamInfo<SampleCase>& tested) { return tested.param.name; }
void PrintTo(const SampleCase& tested, std::ostream* out) { *out << tested.name; }

class SampleCases : public AnimatorTest, public testing::WithParamInterface<SampleCase> {};

// GIVEN the gift box clip WHEN it is sampled at a time THEN the lid (found by its path) and the
// root take the curves' values there, held before the start and after the end, and the lid keeps
// the position components the clip does not animate.
TEST_P(SampleCases, ClipSampledAt) {
  const SampleCase& c = GetParam();
  LoadController()->clips().front().Sample(box->transform(), c.time);
  ExpectPose(c.lidY, c.lidTilt, c.boxTurn);
  EXPECT_FLOAT_EQ(lid->localPosition().x, 0.3f);
  EXPECT_FLOAT_EQ(lid->localPosition().z, -0.2f);
}

INSTANTIATE_TEST_SUITE_P(Times, SampleCases,
                         testing::Values(SampleCase{"Start", 0.0f, 0.0f, 0.0f, 0.0f},
                                         SampleCase{"AQuarter", 0.25f, 0.3125f, 22.5f, 22.5f},
                                         SampleCase{"Half", 0.5f, 1.0f, 45.0f, 45.0f},
                                         SampleCase{"LidDone", 1.0f, 2.0f, 90.0f, 90.0f},
                                         SampleCase{"BeforeTheStart", -1.0f, 0.0f, 0.0f, 0.0f},
                                         SampleCase{"AfterTheEnd", 5.0f, 2.0f, 90.0f, 180.0f}),
                         CaseName);

// GIVEN an animator with the controller loaded by path WHEN it plays the clip THEN the first frame
// is posed at once, the clip follows the game clock, and at its end (2 s) the last frame holds and
// the animator lets go, so the lid can be moved; playing again starts from the beginning.
TEST_F(AnimatorTest, PlaysAClipByNameFromItsStartAndHoldsTheLastFrame) {
  auto* animator = box->AddComponent<Animator>(LoadController());
  ASSERT_TRUE(animator->Play("Take 001"));
  ExpectPose(0.0f, 0.0f, 0.0f);

  app.RunFrames(30);
  ExpectPose(1.0f, 45.0f, 45.0f);
  EXPECT_TRUE(animator->isPlaying());

  app.RunFrames(89);
  EXPECT_TRUE(animator->isPlaying());
  app.RunFrames(1);
  EXPECT_FALSE(animator->isPlaying());
  ExpectPose(2.0f, 90.0f, 180.0f);

  lid->SetLocalPosition({0.0f, 7.0f, 0.0f});
  app.RunFrames(10);
  EXPECT_FLOAT_EQ(lid->localPosition().y, 7.0f);
  EXPECT_EQ(animator->clipName(), "Take 001");

  ASSERT_TRUE(animator->Play("Take 001"));
  ExpectPose(0.0f, 0.0f, 0.0f);
  EXPECT_TRUE(animator->isPlaying());
}

// GIVEN the animator WHEN it is asked for a clip its controller lacks THEN it refuses with a log
// line naming the clip and keeps playing what it played.
TEST_F(AnimatorTest, UnknownClipIsRefused) {
  auto* animator = box->AddComponent<Animator>(GiftBoxController());
  ASSERT_TRUE(animator->Play("Take 001"));
  Log::Clear();
  EXPECT_FALSE(animator->Play("Take 009"));
  EXPECT_TRUE(Log::Contains("\"Take 009\""));
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(animator->clipName(), "Take 001");
}

}  // namespace
}  // namespace engine
