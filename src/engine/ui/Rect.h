// An axis-aligned rectangle: its lower-left corner and its size, in the units of the space it lies
// in (design units in an interface element's own space, pixels on the screen).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Edges count as inside, so a point on a shared edge is inside both neighbours.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
