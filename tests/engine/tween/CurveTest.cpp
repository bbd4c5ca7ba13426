// Curves: Hermite sampling between keys, constant outside them, and reading them from JSON.
#include "engine/tween/Curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

// A bump: up from 0 to 1 at the middle and back to 0, flat at both ends and at the top.
Curve Bump() { return Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}); }

TEST(CurveTest, GivenKeys_ThenSamplesFollowTheHermiteSegmentsAndStayConstantOutside) {
  const Curve bump = Bump();
  struct Sample {
    float time;
    float value;
  };
  const Sample samples[] = {
      {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}, {2.0f, 0.0f},
      // flat tangents give the smoothstep shape: 3t² − 2t³ at t = 0.25 of the first half
      {0.125f, 0.15625f},
  };
  for (const Sample& sample : samples) EXPECT_NEAR(bump.Evaluate(sample.time), sample.value, 1e-6f) << sample.time;
  EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

TEST(CurveTest, GivenTangentsPerUnitTime_ThenALongSegmentKeepsItsSlope) {
  // Tangent 1 on a segment of length 4 from 0 to 4 is the straight line.
  const Curve line({{0.0f, 0.0f, 1.0f, 1.0f}, {4.0f, 4.0f, 1.0f, 1.0f}});
  EXPECT_NEAR(line.Evaluate(1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(3.0f), 3.0f, 1e-5f);
}

TEST(CurveTest, GivenJson_ThenKeysAreReadInEitherShapeAndBadRowsAreNamed) {
  const Curve read = Curve::FromJson(nlohmann::json::parse(R"({"keys": [[1, 0], [0, 0, 0, 0], [0.5, 1, 0, 0]]})"));
  ASSERT_EQ(read.keys().size(), 3u);
  EXPECT_EQ(read.keys()[1].time, 0.5f);
  EXPECT_NEAR(read.Evaluate(0.25f), 0.5f, 1e-6f);

  const char* bad[] = {R"("curve")", R"([[0, 1, 2]])", R"([[0, "one"]])"};
  for (const char* text : bad) {
    EXPECT_THROW(Curve::FromJson(nlohmann::json::parse(text)), std::invalid_argument) << text;
  }
  try {
    Curve::FromJson(nlohmann::json::parse(R"([[0, 0], [1, "x"]])"));
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "key 1: field 1 is not a number");
  }
}

}  // namespace
}  // namespace engine
