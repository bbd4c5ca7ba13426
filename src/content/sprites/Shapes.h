// Vector shapes for painting sprites, as signed distance functions: a shape gives, for a point in
// pixels, its distance to the shape's outline (negative inside), and the bounds outside which that
// distance is positive. Shapes combine by value (union, difference, growing, turning, moving), so
// an icon is one expression that the canvas evaluates pixel by pixel, anti-aliased.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace paint {

using engine::Vector2;

// A rectangle in pixels, from its lower-left to its upper-right corner.
struct Bounds {
  Vector2 min{0.0f};
  Vector2 max{0.0f};

  Bounds Grown(float by) const { return {min - Vector2(by), max + Vector2(by)}; }
  friend Bounds Join(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
};

inline constexpr float kDegrees = 3.14159265359f / 180.0f;

struct Circle {
  Vector2 centre;
  float radius;
  float operator()(Vector2 p) const { return glm::length(p - centre) - radius; }
  Bounds bounds() const { return {centre - Vector2(radius), centre + Vector2(radius)}; }
};

// A rectangle of half-size `half` with corners rounded to `radius` (at most the smaller half).
struct RoundedBox {
  Vector2 centre;
  Vector2 half;
  float radius;
  float operator()(Vector2 p) const {
    const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  }
  Bounds bounds() const { return {centre - half, centre + half}; }
};

// A line from `a` to `b` with round ends, `radius` thick on each side.
struct Capsule {
  Vector2 a;
  Vector2 b;
  float radius;
  float operator()(Vector2 p) const {
    const Vector2 ab = b - a;
    const float along = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(p - a - ab * along) - radius;
  }
  Bounds bounds() const { return Bounds{glm::min(a, b), glm::max(a, b)}.Grown(radius); }
};

// A ring of `width` around the circle of `radius`, from angle `from` counter-clockwise to `to`
// (degrees, 0 along +x, to > from), with round ends; the whole ring when the span is 360 or more.
class Arc {
 public:
  Arc(Vector2 centre, float radius, float width, float from, float to);
  Vector2 PointAt(float degrees) const;
  float operator()(Vector2 p) const {
    const Vector2 d = p - centre_;
    if (Spans(d)) return std::abs(glm::length(d) - radius_) - halfWidth_;
    return std::min(glm::length(p - start_), glm::length(p - end_)) - halfWidth_;
  }
  Bounds bounds() const { return Bounds{centre_ - Vector2(radius_), centre_ + Vector2(radius_)}.Grown(halfWidth_); }

 private:
  // Whether the direction `d` from the centre lies within the arc's span.
  bool Spans(Vector2 d) const {
    if (whole_) return true;
    const bool afterStart = startDirection_.x * d.y - startDirection_.y * d.x >= 0.0f;
    const bool beforeEnd = d.x * endDirection_.y - d.y * endDirection_.x >= 0.0f;
    return wide_ ? afterStart || beforeEnd : afterStart && beforeEnd;
  }

  Vector2 centre_;
  float radius_;
  float halfWidth_;
  bool whole_;
  bool wide_;  // spans more than half a turn
  Vector2 startDirection_;
  Vector2 endDirection_;
  Vector2 start_;
  Vector2 end_;
};

// The angle of (x, y) in radians, −π … π, within 1e-5 of the exact value (a polynomial, quicker
// than the library's).
float Atan2(float y, float x);

// Any simple polygon, convex or not, in either winding.
class Polygon {
 public:
  explicit Polygon(std::vector<Vector2> points);
  float operator()(Vector2 p) const;
  Bounds bounds() const { return bounds_; }

 private:
  std::vector<Vector2> points_;
  Bounds bounds_;
};

// Shapes of one kind together. Each keeps its bounds, so that a point far from most of them
// (letters of a word, teeth of a gear) measures only those near it.
template <class Shape>
class Many {
 public:
  void Add(Shape shape) {
    bounds_.push_back(shape.bounds());
    shapes_.push_back(std::move(shape));
  }
  float operator()(Vector2 p) const {
    float distance = 1e9f;
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
      const Vector2 outside = glm::max(glm::max(bounds_[i].min - p, p - bounds_[i].max), Vector2(0.0f));
      if (glm::dot(outside, outside) >= distance * distance && distance > 0.0f) continue;
      distance = std::min(distance, shapes_[i](p));
    }
    return distance;
  }
  Bounds bounds() const {
    Bounds all = bounds_.empty() ? Bounds{} : bounds_.front();
    for (const Bounds& each : bounds_) all = Join(all, each);
    return all;
  }

 private:
  std::vector<Shape> shapes_;
  std::vector<Bounds> bounds_;
};

// A polygon whose corners go once around `centre` at even angles, corner i at `radii[i]` pixels
// and (90 + turn + 360 · i / n) degrees (a star, a burst): the point's direction gives the edge it
// lies across at once, so only that edge and its two neighbours are measured.
class Rosette {
 public:
  Rosette(Vector2 centre, std::vector<float> radii, float turn = 0.0f);
  float operator()(Vector2 p) const;
  Bounds bounds() const { return bounds_; }

 private:
  struct Edge {
    Vector2 from;
    Vector2 along;
    float perLengthSquared;
  };
  Vector2 centre_;
  float firstAngle_;  // radians
  float perSector_;   // sectors per radian
  std::vector<Edge> edges_;
  Bounds bounds_;
};

// Rays from `centre`: `count` wedges `width` degrees wide, the first along +y turned by `turn`.
struct Rays {
  Vector2 centre;
  int count;
  float width;
  float reach;  // how far the rays go, pixels
  float turn;
  float operator()(Vector2 p) const;
  Bounds bounds() const { return {centre - Vector2(reach), centre + Vector2(reach)}; }
};

// The star of `points` tips at `outer` from the centre and notches at `inner`, one tip straight up
// from the centre turned by `turn` degrees.
Rosette Star(Vector2 centre, int points, float outer, float inner, float turn = 0.0f);

// A triangle pointing from the middle of its base at `base` along `direction` for `length`,
// `halfWidth` to each side: an arrow's head.
Polygon ArrowHead(Vector2 base, Vector2 direction, float length, float halfWidth);

template <class A, class B>
struct UnionOf {
  A a;
  B b;
  float operator()(Vector2 p) const { return std::min(a(p), b(p)); }
  Bounds bounds() const { return Join(a.bounds(), b.bounds()); }
};

template <class A, class B>
struct Difference {
  A a;
  B b;
  float operator()(Vector2 p) const { return std::max(a(p), -b(p)); }
  Bounds bounds() const { return a.bounds(); }
};

// The shape grown outward by `by` pixels (shrunk for a negative `by`), its corners rounded by it.
template <class A>
struct GrownBy {
  A a;
  float by;
  float operator()(Vector2 p) const { return a(p) - by; }
  Bounds bounds() const { return a.bounds().Grown(std::max(by, 0.0f)); }
};

template <class A>
struct Moved {
  A a;
  Vector2 offset;
  float operator()(Vector2 p) const { return a(p - offset); }
  Bounds bounds() const { return {a.bounds().min + offset, a.bounds().max + offset}; }
};

// The shape turned counter-clockwise about `pivot` and scaled about it.
template <class A>
struct Turned {
  A a;
  Vector2 pivot;
  float cosine;
  float sine;
  float scale;
  float operator()(Vector2 p) const {
    const Vector2 d = (p - pivot) * (1.0f / scale);
    return a(pivot + Vector2(cosine * d.x + sine * d.y, -sine * d.x + cosine * d.y)) * scale;
  }
  Bounds bounds() const {
    const Bounds inner = a.bounds();
    Bounds all{Vector2(1e9f), Vector2(-1e9f)};
    for (const Vector2 corner : {inner.min, inner.max, Vector2(inner.min.x, inner.max.y), Vector2(inner.max.x, inner.min.y)}) {
      const Vector2 d = (corner - pivot) * scale;
      const Vector2 turned = pivot + Vector2(cosine * d.x - sine * d.y, sine * d.x + cosine * d.y);
      all = Join(all, Bounds{turned, turned});
    }
    return all;
  }
};

template <class A, class B>
UnionOf<A, B> Union(A a, B b) {
  return {std::move(a), std::move(b)};
}
template <class A, class B, class... More>
auto Union(A a, B b, More... more) {
  return Union(Union(std::move(a), std::move(b)), std::move(more)...);
}
template <class A, class B>
Difference<A, B> Minus(A a, B b) {
  return {std::move(a), std::move(b)};
}
template <class A>
GrownBy<A> Grow(A a, float by) {
  return {std::move(a), by};
}
template <class A>
Moved<A> Move(A a, Vector2 offset) {
  return {std::move(a), offset};
}
template <class A>
Turned<A> Turn(A a, Vector2 pivot, float degrees, float scale = 1.0f) {
  return {std::move(a), pivot, std::cos(degrees * kDegrees), std::sin(degrees * kDegrees), scale};
}

// A shape measured once on a grid over a `width` × `height` canvas, every `step` pixels from the
// first pixel centre, and read back by bilinear interpolation: for a costly shape painted in
// several layers (shadow, lip, outline, fill), which then read the grid instead of measuring
// again. A grid of 2 pixels is within a tenth of a pixel along smooth outlines and rounds sharp
// tips and the inner corners where shapes meet by under a pixel. Only grid points within kExactReach of the outline are measured; blocks of 8 × 8 points
// farther away take their centre's distance, which is all a fill needs to know of them (shadows,
// outlines and glows reach less far). Beyond the grid it reads the nearest edge value plus the
// distance past the edge.
class Sampled {
 public:
  static constexpr float kExactReach = 18.0f;

  template <class Shape>
  Sampled(const Shape& shape, int width, int height, int step = 2)
      : step_(static_cast<float>(step)),
        columns_(width / step + 2),
        rows_(height / step + 2),
        bounds_(shape.bounds()),
        field_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {
    constexpr int kBlock = 8;
    const auto at = [&](float column, float row) { return Vector2(0.5f + column * step_, 0.5f + row * step_); };
    const float blockReach = 0.5f * kBlock * step_ * 1.41422f;
    for (int by = 0; by < rows_; by += kBlock) {
      for (int bx = 0; bx < columns_; bx += kBlock) {
        const int ex = std::min(bx + kBlock, columns_);
        const int ey = std::min(by + kBlock, rows_);
        const float far = shape(at(0.5f * static_cast<float>(bx + ex - 1), 0.5f * static_cast<float>(by + ey - 1)));
        const bool measure = std::abs(far) < kExactReach + blockReach;
        for (int y = by; y < ey; ++y) {
          for (int x = bx; x < ex; ++x) {
            field_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x)] =
                measure ? shape(at(static_cast<float>(x), static_cast<float>(y))) : far;
          }
        }
      }
    }
  }
  float operator()(Vector2 p) const;
  Bounds bounds() const { return bounds_; }

 private:
  float step_;
  int columns_;
  int rows_;
  Bounds bounds_;
  std::vector<float> field_;
};

// A heart `size` pixels wide centred on `centre`: two lobes over a rounded point.
inline auto Heart(Vector2 centre, float size) {
  const float u = size / 36.0f;
  return Union(Circle{centre + u * Vector2(-8.0f, 6.0f), 11.0f * u}, Circle{centre + u * Vector2(8.0f, 6.0f), 11.0f * u},
               Grow(Polygon({centre + u * Vector2(-17.0f, 1.0f), centre + u * Vector2(17.0f, 1.0f), centre + u * Vector2(0.0f, -18.0f)}),
                    1.5f * u));
}

}  // namespace paint
