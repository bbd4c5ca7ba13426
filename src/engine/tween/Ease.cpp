// The ease functions.
#include "engine/tween/Ease.h"

namespace engine {

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so they join without a jump.
      if (t < 0.5f) return 2.0f * t * t;
      return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      // With u running from -1 to 0, the sum is 1 - 2.70158 + 1.70158 = 0 at the start and exactly
      // 1 at the end.
      const float u = t - 1.0f;
      return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
    }
  }
  return t;
}

}  // namespace engine
