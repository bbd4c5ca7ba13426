// When the engine next needs a frame: at once while something moves, at the next delayed call, or
// never while everything is still.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>

#include "engine/app/FrameActivity.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/MovesEveryFrame.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleEffect.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class Waiter final : public Component {
 public:
  void Wait(float seconds) {
    RegisterCall("Ring", [] {});
    CallLater("Ring", seconds);
  }
};

std::shared_ptr<AnimatorController> OneSecondClip() {
  std::vector<AnimationClip> clips;
  clips.emplace_back("Nod", std::vector<ClipChannel>{{"", ClipProperty::RotationX, Curve({{0, 0, 0, 0}, {1, 30, 0, 0}})}});
  return std::make_shared<AnimatorController>("Nodder", std::move(clips));
}

struct Case {
  const char* given;
  std::function<void(World&)> setUp;
  double expectedNow;          // seconds until the next frame right after the set-up and one frame
  double expectedAfterThreeS;  // the same once 3 s more have passed
  bool everyFrame = false;     // whether it needs every frame at the full pace, after the first frame
};

class FrameActivityTest : public testing::TestWithParam<Case> {
 protected:
  static void ExpectSeconds(double actual, double expected) {
    if (std::isinf(expected)) {
      EXPECT_EQ(actual, expected) << GetParam().given;
    } else {
      EXPECT_NEAR(actual, expected, 1e-9) << GetParam().given;
    }
  }
};

// GIVEN an engine with one kind of activity WHEN a frame has run, and again 3 s later, THEN the
// time until the next frame is 0 while it moves, the wait for a delayed call, and infinity once
// everything is still; and only a per-frame step needs every frame at the full pace.
TEST_P(FrameActivityTest, ANewFrameIsNeededOnlyWhileSomethingMovesOrWhenACallIsDue) {
  HeadlessApp app;
  GetParam().setUp(app.engine().world());
  app.RunFrames(1);
  ExpectSeconds(SecondsUntilNextFrame(app.engine()), GetParam().expectedNow);
  EXPECT_EQ(NeedsEveryFrame(app.engine()), GetParam().everyFrame) << GetParam().given;
  app.RunSeconds(3.0);
  ExpectSeconds(SecondsUntilNextFrame(app.engine()), GetParam().expectedAfterThreeS);
}

constexpr double kNever = INFINITY;

INSTANTIATE_TEST_SUITE_P(Activities, FrameActivityTest, testing::Values(
    Case{"a still scene", [](World& world) { world.CreateObject("still"); }, kNever, kNever},
    Case{"a 1 s tween", [](World& world) { tween::LocalMove(world.CreateObject("box")->transform(), {1, 0, 0}, 1.0f); },
         0.0, kNever},
    Case{"a call due in 8 s scaled at a time scale of 2",
         [](World& world) {
           Engine::Current().time().SetTimeScale(2.0f);
           world.CreateObject("waiter")->AddComponent<Waiter>()->Wait(8.0f);
         },
         // Each frame of 1/60 s real is 1/30 s scaled; 3 s more real are 6 s scaled.
         (8.0 - 1.0 / 30.0) / 2.0, (8.0 - 1.0 / 30.0 - 6.0) / 2.0},
    Case{"a playing 1 s clip",
         [](World& world) { world.CreateObject("head")->AddComponent<Animator>(OneSecondClip())->Play("Nod"); }, 0.0,
         kNever},
    Case{"a burst of 2 s particles",
         [](World& world) {
           ParticleEmitter emitter;
           emitter.lifetime = 2.0f;
           world.CreateObject("sparks")->AddComponent<ParticleEffect>(emitter)->Play();
         },
         0.0, kNever},
    Case{"an object turned by its per frame step",
         [](World& world) { world.CreateObject("showcase")->AddComponent<MovesEveryFrame>(); }, 0.0, 0.0, true},
    Case{"a per frame mover on an inactive object",
         [](World& world) {
           GameObject* showcase = world.CreateObject("showcase");
           showcase->AddComponent<MovesEveryFrame>();
           showcase->SetActive(false);
         },
         kNever, kNever},
    Case{"a paused clip on an inactive object",
         [](World& world) {
           GameObject* head = world.CreateObject("head");
           head->AddComponent<Animator>(OneSecondClip())->Play("Nod");
           head->SetActive(false);
         },
         kNever, kNever}),
    [](const testing::TestParamInfo<Case>& param) {
      std::string name;
      for (const char* c = param.param.given; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

// GIVEN a background load of a scene with one preparation step held back WHEN it is prepared THEN
// it waits for its caller and needs no frames; WHEN activation is allowed THEN it needs one.
TEST(FrameActivityLoadTest, ABackgroundLoadMovesWhilePreparingOrAllowedButNotWhileHeldBack) {
  HeadlessApp app;
  Scenes& scenes = app.engine().scenes();
  scenes.Register({"Loading", 0, [] {}});
  scenes.Register({"Game", 1, [] {}, PrepareInSteps({[] {}})});
  app.Start();
  const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground("Game");
  load->SetAllowActivation(false);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), 0.0);
  app.RunFrames(1);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), kNever);
  load->SetAllowActivation(true);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), 0.0);
  app.RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), kNever);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// GIVEN a scene built at the end of a frame (a background load's activation) THEN its components'
// starts need the next frame; once they have run, a still scene needs none.
TEST(FrameActivityStartTest, ComponentsWaitingToStartNeedTheNextFrame) {
  HeadlessApp app;
  app.RunFrames(1);
  app.engine().world().CreateObject("made")->AddComponent<Waiter>();
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), 0.0);
  app.RunFrames(1);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), std::numeric_limits<double>::infinity());
}

// GIVEN a still scene WHEN an object is destroyed between frames (a host closing its overlay)
// THEN a frame is needed, in which it goes; after it, none.
TEST(FrameActivityDestroyTest, AnObjectDestroyedBetweenFramesBringsTheFrameThatRemovesIt) {
  HeadlessApp app;
  GameObject* overlay = app.engine().world().CreateObject("overlay");
  app.RunFrames(1);
  ASSERT_EQ(SecondsUntilNextFrame(app.engine()), kNever);
  app.engine().world().Destroy(overlay);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), 0.0);
  app.RunFrames(1);
  EXPECT_EQ(SecondsUntilNextFrame(app.engine()), kNever);
}

}  // namespace
}  // namespace engine
