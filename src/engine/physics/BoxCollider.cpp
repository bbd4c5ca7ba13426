// The ray–box test in the collider's local space, and joining the engine's registry.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// Below this the local-to-world matrix is taken as flattening the box to nothing.
constexpr float kSingularDeterminant = 1e-12f;

}  // namespace

void BoxCollider::OnEnable() { ComponentRegistry<BoxCollider>::Join(*this); }

void BoxCollider::OnDisable() { ComponentRegistry<BoxCollider>::Leave(*this); }

std::optional<BoxCollider::Entry> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Matrix4 toWorld = transform().localToWorldMatrix();
  if (std::abs(glm::determinant(toWorld)) < kSingularDeterminant) return std::nullopt;
  const Matrix4 toLocal = glm::inverse(toWorld);
  // The map is affine, so the point at parameter t of the local ray is the point at t of the world
  // ray: t stays the world distance along the unit world direction.
  const Vector3 origin(toLocal * Vector4(ray.origin, 1.0f));
  const Vector3 direction(toLocal * Vector4(ray.direction, 0.0f));
  const Vector3 half = glm::abs(size_) * 0.5f;
  const Vector3 low = center_ - half;
  const Vector3 high = center_ + half;

  float enter = -Physics::kInfinity;
  float exit = Physics::kInfinity;
  Vector3 localNormal(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.0f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
      continue;
    }
    const float toLow = (low[axis] - origin[axis]) / direction[axis];
    const float toHigh = (high[axis] - origin[axis]) / direction[axis];
    const float nearSide = std::min(toLow, toHigh);
    exit = std::min(exit, std::max(toLow, toHigh));
    if (nearSide > enter) {
      enter = nearSide;
      localNormal = Vector3(0.0f);
      localNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
    }
  }
  // enter ≤ 0 ≤ exit: the origin is inside or on the surface, which the queries leave out.
  if (enter > exit || enter <= 0.0f || enter > maxDistance + Physics::kLengthTolerance) return std::nullopt;

  return Entry{enter, glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal)};
}

}  // namespace engine
