// Ray queries against the box colliders of the running engine. They read the engine's registry of
// live colliders (those enabled on objects active in the hierarchy), so no query walks the scene.
// A query sees the colliders whose object's layer is in its mask.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point{0.0f};   // where the ray enters the box, world units
  Vector3 normal{0.0f};  // unit normal of the box face entered, in the world
  float distance = 0.0f; // from the ray's origin, world units
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // A hit this far beyond the ray's length still counts, so that a hit at exactly the length is
  // not lost to rounding (world units).
  static constexpr float kLengthTolerance = 1e-5f;

  // The nearest collider the ray enters within `maxDistance` (a hit at exactly that distance
  // counts); colliders that hold the origin are not hit, so a tile's own collider never answers
  // its own query. The direction need not be unit length; a zero direction hits nothing.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                           LayerMask mask = LayerMask::Everything());
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask mask = LayerMask::Everything());

  // Every collider the ray enters, nearest first (equal distances in registry order).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = LayerMask::Everything());
};

}  // namespace engine
