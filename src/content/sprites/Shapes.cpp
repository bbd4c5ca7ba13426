// The shapes that need more than a line or two: arcs, polygons, rosettes, rays.
#include "content/sprites/Shapes.h"

namespace paint {

namespace {

constexpr float kPi = 3.14159265359f;

// The squared distance from `p` to the segment from `a` to `b`.
float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 edge = b - a;
  const Vector2 w = p - a;
  // The clamp keeps the nearest point on the segment instead of its endless line. The two ends
  // must differ, as the projection divides by the squared length.
  const Vector2 off = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
  return glm::dot(off, off);
}

}  // namespace

// Folds the direction into the first eighth of a turn, where a polynomial approximates the
// arctangent of a ratio from 0 to 1, then unfolds it by the signs and the larger axis. For y 1 and
// x -1 the ratio is 1, the angle about 45 degrees, and the negative x turns it into 135. The zero
// vector gives 0 instead of dividing by zero.
float Atan2(float y, float x) {
  const float ax = std::abs(x);
  const float ay = std::abs(y);
  const float large = std::max(ax, ay);
  if (large == 0.0f) return 0.0f;
  const float a = std::min(ax, ay) / large;
  const float s = a * a;
  float angle = a * (0.99997726f + s * (-0.33262347f + s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.0117212f)))));
  if (ay > ax) angle = 0.5f * kPi - angle;
  if (x < 0.0f) angle = kPi - angle;
  return y < 0.0f ? -angle : angle;
}

// `width` is the full thickness, and `from` should be below `to`, since the sweep is their plain
// difference: 110 to 400 is wide but not whole. The end points are computed from the direction
// members, which must be declared before them.
Arc::Arc(Vector2 centre, float radius, float width, float from, float to)
    : centre_(centre),
      radius_(radius),
      halfWidth_(0.5f * width),
      whole_(to - from >= 360.0f),
      wide_(to - from > 180.0f),
      startDirection_(std::cos(from * kDegrees), std::sin(from * kDegrees)),
      endDirection_(std::cos(to * kDegrees), std::sin(to * kDegrees)),
      start_(centre + radius * startDirection_),
      end_(centre + radius * endDirection_) {}

Vector2 Arc::PointAt(float degrees) const {
  return centre_ + radius_ * Vector2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

Polygon::Polygon(std::vector<Vector2> points) : points_(std::move(points)) {
  // The bounds start inside out, so that the first point joined sets both corners.
  bounds_ = {Vector2(1e9f), Vector2(-1e9f)};
  for (const Vector2 point : points_) bounds_ = Join(bounds_, Bounds{point, point});
}

// The distance to the nearest edge, negative when an odd number of edges cross the horizontal
// line through the point on its one side.
float Polygon::operator()(Vector2 p) const {
  float nearest = 1e18f;
  bool inside = false;
  // `j` trails `i` by one and starts at the last point, so the closing edge is measured too.
  for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
    const Vector2 edge = points_[j] - points_[i];
    nearest = std::min(nearest, SegmentDistanceSquared(p, points_[i], points_[j]));
    // An end exactly on the line counts as below it, so a corner shared by two edges is not
    // counted twice. Level edges fail this test, which keeps the division by `edge.y` from meeting
    // zero.
    if ((points_[i].y > p.y) != (points_[j].y > p.y) &&
        p.x < points_[i].x + edge.x * (p.y - points_[i].y) / edge.y) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

// The radii are spread evenly round the centre, anticlockwise, the first straight up when `turn`
// is 0. `perSector_` holds sectors per radian, so dividing an index by it gives an angle.
Rosette::Rosette(Vector2 centre, std::vector<float> radii, float turn)
    : centre_(centre),
      firstAngle_((90.0f + turn) * kDegrees),
      perSector_(static_cast<float>(radii.size()) / (2.0f * kPi)),
      bounds_{Vector2(1e9f), Vector2(-1e9f)} {
  std::vector<Vector2> corners;
  for (std::size_t i = 0; i < radii.size(); ++i) {
    const float angle = firstAngle_ + static_cast<float>(i) / perSector_;
    corners.push_back(centre + radii[i] * Vector2(std::cos(angle), std::sin(angle)));
    bounds_ = Join(bounds_, Bounds{corners.back(), corners.back()});
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 along = corners[(i + 1) % corners.size()] - corners[i];
    edges_.push_back({corners[i], along, 1.0f / glm::dot(along, along)});
  }
}

float Rosette::operator()(Vector2 p) const {
  const std::size_t n = edges_.size();
  float turned = Atan2(p.y - centre_.y, p.x - centre_.x) - firstAngle_;
  while (turned < 0.0f) turned += 2.0f * kPi;
  while (turned >= 2.0f * kPi) turned -= 2.0f * kPi;
  // Sector i lies between corners i and i + 1. The minimum guards against rounding up to n just
  // before a full turn.
  const std::size_t sector = std::min(static_cast<std::size_t>(turned * perSector_), n - 1);
  float nearest = 1e18f;
  // Only the sector's edge and its two neighbours are measured. Adding n first keeps the unsigned
  // index from wrapping: with 10 edges, sector 0 visits 9, 10 and 11, which are edges 9, 0 and 1.
  for (std::size_t k = sector + n - 1; k <= sector + n + 1; ++k) {
    const Edge& edge = edges_[k % n];
    const Vector2 w = p - edge.from;
    const Vector2 off = w - edge.along * std::clamp(glm::dot(w, edge.along) * edge.perLengthSquared, 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(off, off));
  }
  const Edge& crossed = edges_[sector];
  // The corners run anticlockwise, so a point on the left of its sector's edge is inside.
  const bool inside = crossed.along.x * (p.y - crossed.from.y) - crossed.along.y * (p.x - crossed.from.x) >= 0.0f;
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float Rays::operator()(Vector2 p) const {
  const Vector2 d = p - centre;
  const float radius = glm::length(d);
  const float period = 2.0f * kPi / static_cast<float>(count);
  const float angle = Atan2(d.y, d.x) - (90.0f + turn) * kDegrees;
  const float sectors = angle / period + 0.5f;
  // The conversion to int cuts towards zero, so negative values go one lower to round down, giving
  // the nearest ray's index.
  const float whole = static_cast<float>(static_cast<int>(sectors) - (sectors < 0.0f ? 1 : 0));
  const float offCentre = std::abs(angle - period * whole);
  // With 12 rays 14 degrees wide, a point midway between two is 15 degrees off centre and 8 from
  // the edge, about 7 units at radius 50. The cap at a quarter turn stops the sine from falling
  // again.
  const float toEdge = radius * std::sin(std::min(offCentre - 0.5f * width * kDegrees, 0.5f * kPi));
  return std::max(toEdge, radius - reach);
}

Rosette Star(Vector2 centre, int points, float outer, float inner, float turn) {
  std::vector<float> radii;
  // Outer and inner radii alternate, outer first, so five points make ten corners and the star
  // stands on end when `turn` is 0.
  for (int i = 0; i < 2 * points; ++i) radii.push_back(i % 2 == 0 ? outer : inner);
  return Rosette(centre, std::move(radii), turn);
}

float Sampled::operator()(Vector2 p) const {
  // Samples lie at 0.5 plus whole steps, so this turns a position into grid units.
  const Vector2 grid = (p - Vector2(0.5f)) * (1.0f / step_);
  const Vector2 inside = glm::clamp(grid, Vector2(0.0f), Vector2(static_cast<float>(columns_ - 1), static_cast<float>(rows_ - 1)));
  // Stopping at the last column but one keeps `x + 1` within the field; on the last column `fx`
  // becomes 1 instead. The grid needs at least two columns and two rows.
  const int x = std::min(static_cast<int>(inside.x), columns_ - 2);
  const int y = std::min(static_cast<int>(inside.y), rows_ - 2);
  const float fx = inside.x - static_cast<float>(x);
  const float fy = inside.y - static_cast<float>(y);
  const auto at = [&](int dx, int dy) {
    return field_[static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x + dx)];
  };
  const float below = at(0, 0) + fx * (at(1, 0) - at(0, 0));
  const float above = at(0, 1) + fx * (at(1, 1) - at(0, 1));
  const float within = below + fy * (above - below);
  // Most points lie on the grid, and need no square root for their distance past it.
  const Vector2 past = grid - inside;
  // Beyond the grid the distance is estimated as the value at its nearest border point plus the
  // way there.
  return past.x == 0.0f && past.y == 0.0f ? within : within + step_ * glm::length(past);
}

// `base` is the middle of the back edge. `direction` may have any length but zero.
Polygon ArrowHead(Vector2 base, Vector2 direction, float length, float halfWidth) {
  const Vector2 along = glm::normalize(direction);
  const Vector2 across(-along.y, along.x);
  return Polygon({base + across * halfWidth, base + along * length, base - across * halfWidth});
}

}  // namespace paint
