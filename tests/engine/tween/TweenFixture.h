// A headless engine at 1/60 s a frame with a few helpers for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::testing_support {

// A component with one float property, as a widget's alpha would be.
class Fader : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

 private:
  float alpha_ = 0.0f;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenFixture : public testing::Test {
 protected:
  HeadlessApp app;
  World& world = app.engine().world();

  Transform& Make(const std::string& name) { return world.CreateObject(name)->transform(); }
  // Runs frames until the clock has moved on by `seconds` since the engine started.
  void RunUntil(double seconds) {
    while (app.engine().time().time() < seconds - 1e-6) app.RunFrames(1);
  }
  long Frame() { return app.engine().time().frameCount(); }
};

}  // namespace engine::testing_support
