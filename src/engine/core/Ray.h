// A half-line in the world: an origin and a unit direction. Cameras make them through screen
// points; ray queries follow them.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction = kForward;  // unit length

  // The point `distance` world units along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
