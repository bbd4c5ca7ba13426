// The stage the board plays on: the suitcase half and how two of them shut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/TouchArea.h"
#include "content/models/Models.h"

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

}  // namespace
