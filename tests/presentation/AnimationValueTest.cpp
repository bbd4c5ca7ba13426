// The tuning table: its defaults and its values set from the scene values.
#include "presentation/AnimationValue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/HeadlessApp.h"

namespace {

// GoogleTest builds a new fixture for each test, so values applied in one test never reach the
// next.
class AnimationValueTest : public testing::Test {
 protected:
  engine::HeadlessApp app;
  // Initialised from `app`, so it must stay declared after it; the world owns the component and
  // this is only a reference.
  AnimationValue& values = *app.engine().world().CreateObject("tuning")->AddComponent<AnimationValue>();
};

TEST_F(AnimationValueTest, GivenAFreshTable_ThenOnlyTheSixFixedDefaultsAreSet) {
  EXPECT_EQ(values.camera_parent_delay_time, 0.35f);
  EXPECT_EQ(values.jump_interval_distance, 0.03f);
  EXPECT_EQ(values.jump_interval_time, 0.02f);
  EXPECT_EQ(values.goods_shake_delay_time, 0.2f);
  EXPECT_EQ(values.camera_next_level_distance, 6.0f);
  EXPECT_EQ(values.effect_interval_time, 0.22f);
  // Zero and a curve without keys stand for the fields outside the six.
  EXPECT_EQ(values.flip_time, 0.0f);
  EXPECT_TRUE(values.curve_flip_rotation.keys().empty());
  EXPECT_EQ(AnimationValue::Instance(), &values);
}

TEST_F(AnimationValueTest, GivenSceneValues_ThenNamedFieldsChangeAndTheRestKeepTheirValues) {
  values.Apply(nlohmann::json::parse(R"({"flip_time": 0.25, "curve_swing": [[0, 0], [0.5, 1], [1, 0]]})"));
  EXPECT_EQ(values.flip_time, 0.25f);
  // 0.5 falls on the middle key [0.5, 1], so the curve gives that key's value, 1.
  EXPECT_NEAR(values.curve_swing.Evaluate(0.5f), 1.0f, 1e-6f);
  EXPECT_EQ(values.camera_next_level_distance, 6.0f);
}

TEST_F(AnimationValueTest, GivenBadSceneValues_ThenTheFieldIsNamed) {
  struct Case {
    const char* json;
    const char* error;
  };
  // In order: an unknown name, a wrong type, a key with a time but no value, and a top level that
  // is no object.
  const Case cases[] = {
      {R"({"flip_tme": 1})", "tuning values: no field called \"flip_tme\""},
      {R"({"flip_time": "fast"})", "tuning value flip_time: expected a number"},
      {R"({"curve_swing": [[0]]})", "tuning value curve_swing: key 0: expected [time, value] or [time, value, inTangent, outTangent]"},
      {R"([1, 2])", "tuning values: expected an object of field names"},
  };
  for (const Case& tested : cases) {
    try {
      values.Apply(nlohmann::json::parse(tested.json));
      // Reached only when Apply returns normally; without it, accepted bad input would pass
      // unnoticed.
      ADD_FAILURE() << "accepted " << tested.json;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), tested.error);
    }
  }
}

}  // namespace
