// The camera's framing of a board.
#include "board/Framing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPitch = 69.626f;                 // degrees
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kHeightFactor = 0.569f;
constexpr float kWidthFactor = 0.76f;
constexpr float kCos30 = 0.8660254f;
constexpr float kTan30 = 0.57735027f;  // the camera's half field of view, vertically
constexpr float kCos60 = 0.49999997f;
constexpr float kLeastDistanceNumerator = 5.68f;
constexpr float kLookAtOffset = -0.16f;
constexpr float kNearEdgeOffset = -0.5f;

float SinDegrees(float degrees) { return std::sin(degrees * kDegreesToRadians); }
float CosDegrees(float degrees) { return std::cos(degrees * kDegreesToRadians); }

}  // namespace

BoardFraming FrameBoard(float xMax, float xMin, float zMax, float zMin, float screenWidth, float screenHeight) {
  BoardFraming framing;
  framing.view_width = xMax - xMin + 1.0f;
  framing.view_height = zMax - zMin + 1.0f;
  const float h = framing.view_height / kHeightFactor;
  const float q = SinDegrees(90.0f - ((90.0f - kPitch) + 30.0f)) / SinDegrees(90.0f - (kPitch - 60.0f));
  const float a = std::sqrt(h * h / (q * q + 1.0f - 2.0f * q * kCos60));
  const float b = a * CosDegrees((90.0f - kPitch) + 30.0f) / CosDegrees(90.0f - kPitch);
  const float qa = q * a;
  const float c = std::sqrt(qa * qa + b * b - 2.0f * qa * b * kCos30);
  const float d = std::max({b, framing.view_width / kWidthFactor * (screenHeight / screenWidth) * kCos30,
                            kLeastDistanceNumerator / CosDegrees(90.0f - kPitch)});
  framing.position = {(xMax + xMin) * 0.5f, d * CosDegrees(90.0f - kPitch),
                      h * (c / h + kLookAtOffset) + (zMin + kNearEdgeOffset) - d * SinDegrees(90.0f - kPitch)};
  framing.rotation = {kPitch, 0.0f, 0.0f};

  // The camera looks along (0, −sin pitch, cos pitch); a point at the board's middle depth is that
  // deep in its view, where the view's left edge is `slope` × depth left of the camera. The car
  // waits its reach beyond that edge, measured square to the edge's plane.
  const float pitch = kPitch * kDegreesToRadians;
  const float middleZ = (zMax + zMin) * 0.5f;
  const float depth = framing.position.y * std::sin(pitch) + (middleZ - framing.position.z) * std::cos(pitch);
  const float slope = kTan30 * screenWidth / screenHeight;
  framing.car_waiting_position = {framing.position.x - slope * depth - kCarReach * std::sqrt(1.0f + slope * slope),
                                  0.0f, middleZ};
  return framing;
}

float DistanceOutOfView(const engine::Matrix4& viewProjection, engine::Vector3 from, engine::Vector3 direction,
                        float reach) {
  // A side of the view is the plane w ± x ≥ 0 (or w ± y) in clip space: a row of the matrix, its
  // xyz the plane's normal in the world. Along the ray its value is start + distance × rate.
  const engine::Matrix4 rows = glm::transpose(viewProjection);
  float nearest = INFINITY;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      const engine::Vector4 plane = rows[3] + side * rows[axis];
      const float length = glm::length(engine::Vector3(plane));
      const float start = glm::dot(plane, engine::Vector4(from, 1.0f));
      const float rate = glm::dot(plane, engine::Vector4(direction, 0.0f));
      // The ball is outside once its centre lies `reach` beyond the plane.
      if (rate < 0.0f) nearest = std::min(nearest, (-reach * length - start) / rate);
    }
  }
  return std::isinf(nearest) ? 0.0f : std::max(nearest, 0.0f);
}
