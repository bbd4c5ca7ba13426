// Eases by name: their values at chosen times, and exact ends.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, GivenEachEase_ThenItsValuesFollowItsFormula) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // InOutQuad is sampled once in each half because each half has its own formula: 2 × 0.25² =
  // 0.125 going in, 1 − 2 × 0.25² = 0.875 coming out. OutBack passes 1 before it settles, so a
  // value above 1 is expected at 0.5.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.25f, 0.8174097f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // The ends are compared with no tolerance; a new ease has to be added to this list by hand.
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << static_cast<int>(ease);
  }
}

}  // namespace
}  // namespace engine
