// Eases by name: pure functions from the fraction of a tween's time passed (0 … 1) to the fraction
// of the way covered. Out-quad is the default of every tween.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutBack,  // back ease-out: overshoots by up to 10 % (overshoot constant 1.70158) and settles
};

// The progress of `ease` at `t`; 0 at 0 and exactly 1 at 1. Not clamped outside 0 … 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
