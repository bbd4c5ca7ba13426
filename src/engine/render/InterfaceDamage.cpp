#include "engine/render/InterfaceDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool SameRuns(const InterfaceMesh& before, const InterfaceMesh& now) {
  if (before.vertices.size() != now.vertices.size() || before.batches.size() != now.batches.size()) return false;
  for (std::size_t index = 0; index < now.batches.size(); ++index) {
    const InterfaceBatch& a = before.batches[index];
    const InterfaceBatch& b = now.batches[index];
    const bool sameClip = a.clip.has_value() == b.clip.has_value() &&
                          (!a.clip || (a.clip->x == b.clip->x && a.clip->y == b.clip->y &&
                                       a.clip->width == b.clip->width && a.clip->height == b.clip->height));
    if (a.atlas != b.atlas || !sameClip || a.firstQuad != b.firstQuad || a.quadCount != b.quadCount) return false;
  }
  return true;
}

bool SameVertex(const InterfaceVertex& a, const InterfaceVertex& b) {
  return a.position == b.position && a.uv == b.uv && std::memcmp(a.color, b.color, sizeof a.color) == 0 &&
         a.amount == b.amount && a.kind == b.kind && a.coverageExponent == b.coverageExponent;
}

}  // namespace

std::optional<PixelRect> ChangedArea(const InterfaceMesh& before, const InterfaceMesh& now, int width, int height) {
  if (!SameRuns(before, now)) return std::nullopt;
  Vector2 low(INFINITY);
  Vector2 high(-INFINITY);
  for (std::size_t first = 0; first + 4 <= now.vertices.size(); first += 4) {
    const auto begin = static_cast<std::ptrdiff_t>(first);
    if (std::equal(before.vertices.begin() + begin, before.vertices.begin() + begin + 4, now.vertices.begin() + begin,
                   SameVertex)) {
      continue;
    }
    for (std::size_t corner = first; corner < first + 4; ++corner) {
      for (const Vector2 point : {before.vertices[corner].position, now.vertices[corner].position}) {
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
  }
  if (low.x > high.x) return PixelRect{};
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
  const int x1 = std::min(width, static_cast<int>(std::ceil(high.x)) + 1);
  const int y1 = std::min(height, static_cast<int>(std::ceil(high.y)) + 1);
  if (x1 <= x0 || y1 <= y0) return PixelRect{};
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

InterfaceMesh QuadsWithin(const InterfaceMesh& mesh, const PixelRect& area) {
  const auto reaches = [&](std::size_t quad) {
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (std::size_t corner = quad * 4; corner < quad * 4 + 4; ++corner) {
      low = glm::min(low, mesh.vertices[corner].position);
      high = glm::max(high, mesh.vertices[corner].position);
    }
    return high.x >= static_cast<float>(area.x) && low.x <= static_cast<float>(area.x + area.width) &&
           high.y >= static_cast<float>(area.y) && low.y <= static_cast<float>(area.y + area.height);
  };
  InterfaceMesh within;
  for (const InterfaceBatch& batch : mesh.batches) {
    InterfaceBatch kept = batch;
    kept.firstQuad = within.vertices.size() / 4;
    kept.quadCount = 0;
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!reaches(quad)) continue;
      const auto first = mesh.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4);
      within.vertices.insert(within.vertices.end(), first, first + 4);
      ++kept.quadCount;
    }
    if (kept.quadCount > 0) within.batches.push_back(std::move(kept));
  }
  return within;
}

}  // namespace engine
