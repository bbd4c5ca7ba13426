#include "engine/core/Math.h"

#include <cmath>

namespace engine {

namespace {

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a value just below 0 can round to exactly 360 after the addition.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion QuaternionFromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerFromQuaternion(const Quaternion& rotation) {
  // With M = Ry(b) · Rx(a) · Rz(c): M[row 1][col 2] = −sin a, M[1][0] = cos a · sin c,
  // M[1][1] = cos a · cos c, M[0][2] = sin b · cos a, M[2][2] = cos b · cos a.
  // GLM matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    z = std::atan2(m[0][1], m[1][1]);
    y = std::atan2(m[2][0], m[2][2]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Matrix4 ComposeTransform(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  Matrix4 matrix = glm::mat4_cast(rotation);
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vector4(position, 1.0f);
  return matrix;
}

bool SameRotation(const Quaternion& a, const Quaternion& b, float tolerance) {
  return std::abs(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) - 1.0f) <= tolerance;
}

}  // namespace engine
