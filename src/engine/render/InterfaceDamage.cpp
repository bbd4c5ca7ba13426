/*
 * Finds where two interface meshes differ by matching quads from the front, then from the back,
 * and bounding what remains between in both. A second function cuts a mesh down to the quads near
 * a rectangle. Both rest on one layout: quad i owns vertices 4i to 4i + 3, and batches name ranges
 * of those quad indices. They work on vertex data alone and keep nothing between calls.
 */
#include "engine/render/InterfaceDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Every quad's run: the atlas and clip it is drawn with.
std::vector<const InterfaceBatch*> RunOfEachQuad(const InterfaceMesh& mesh) {
  // A quad that no batch covers stays null. The pointers lead into `mesh.batches`, so they hold
  // only while that vector is left unchanged.
  std::vector<const InterfaceBatch*> runs(mesh.vertices.size() / 4, nullptr);
  for (const InterfaceBatch& batch : mesh.batches) {
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount && quad < runs.size(); ++quad) {
      runs[quad] = &batch;
    }
  }
  return runs;
}

bool SameRun(const InterfaceBatch* a, const InterfaceBatch* b) {
  if (a == nullptr || b == nullptr) return a == b;
  // Batches are compared by what they draw with, not by `firstQuad`, so quads pushed along by an
  // insertion can still match.
  const bool sameClip = a->clip.has_value() == b->clip.has_value() &&
                        (!a->clip || (a->clip->x == b->clip->x && a->clip->y == b->clip->y &&
                                      a->clip->width == b->clip->width && a->clip->height == b->clip->height));
  return a->atlas == b->atlas && sameClip;
}

bool SameVertex(const InterfaceVertex& a, const InterfaceVertex& b) {
  return a.position == b.position && a.uv == b.uv && std::memcmp(a.color, b.color, sizeof a.color) == 0 &&
         a.amount == b.amount && a.kind == b.kind && a.coverageExponent == b.coverageExponent;
}

// Grows [low, high] over quads [first, last) of `mesh`.
void Bound(const InterfaceMesh& mesh, std::size_t first, std::size_t last, Vector2& low, Vector2& high) {
  for (std::size_t corner = first * 4; corner < last * 4; ++corner) {
    low = glm::min(low, mesh.vertices[corner].position);
    high = glm::max(high, mesh.vertices[corner].position);
  }
}

}  // namespace

PixelRect ChangedArea(const InterfaceMesh& before, const InterfaceMesh& now, int width, int height) {
  // Quads drawn alike in both, in the same order, at the start and at the end: a pixel that only
  // those cover is drawn the same. What lies between is what changed.
  const std::vector<const InterfaceBatch*> beforeRuns = RunOfEachQuad(before);
  const std::vector<const InterfaceBatch*> nowRuns = RunOfEachQuad(now);
  const auto same = [&](std::size_t a, std::size_t b) {
    return SameRun(beforeRuns[a], nowRuns[b]) &&
           std::equal(before.vertices.begin() + static_cast<std::ptrdiff_t>(a * 4),
                      before.vertices.begin() + static_cast<std::ptrdiff_t>(a * 4 + 4),
                      now.vertices.begin() + static_cast<std::ptrdiff_t>(b * 4), SameVertex);
  };
  const std::size_t beforeCount = beforeRuns.size();
  const std::size_t nowCount = nowRuns.size();
  std::size_t start = 0;
  while (start < beforeCount && start < nowCount && same(start, start)) ++start;
  std::size_t end = 0;  // alike at the end
  // Counting `start` in the bound stops the two matches from overlapping in the shorter mesh. From
  // A B C to A X B C, `start` is 1 and `end` 2, which leaves nothing of `before` and only X of
  // `now`.
  while (start + end < beforeCount && start + end < nowCount && same(beforeCount - 1 - end, nowCount - 1 - end)) {
    ++end;
  }
  // Inverted bounds: if both ranges are empty they stay so, and the test below returns an empty
  // rectangle.
  Vector2 low(INFINITY);
  Vector2 high(-INFINITY);
  Bound(before, start, beforeCount - end, low, high);
  Bound(now, start, nowCount - end, low, high);
  if (low.x > high.x) return {};
  // Corners at x 10.2 and 19.5 give `x0` 9 and `x1` 21, a width of 12.
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
  const int x1 = std::min(width, static_cast<int>(std::ceil(high.x)) + 1);
  const int y1 = std::min(height, static_cast<int>(std::ceil(high.y)) + 1);
  // Changes wholly off the screen end here, since clamping leaves no width or height.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

InterfaceMesh QuadsWithin(const InterfaceMesh& mesh, const PixelRect& area) {
  const auto reaches = [&](std::size_t quad) {
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    Bound(mesh, quad, quad + 1, low, high);
    // The test uses the quad's bounding box and counts touching edges, so it may keep a turned
    // quad that misses the area.
    return high.x >= static_cast<float>(area.x) && low.x <= static_cast<float>(area.x + area.width) &&
           high.y >= static_cast<float>(area.y) && low.y <= static_cast<float>(area.y + area.height);
  };
  InterfaceMesh within;
  for (const InterfaceBatch& batch : mesh.batches) {
    InterfaceBatch kept = batch;
    // Quads are renumbered for the smaller mesh, while the copied atlas and clip stay.
    kept.firstQuad = within.vertices.size() / 4;
    kept.quadCount = 0;
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!reaches(quad)) continue;
      const auto first = mesh.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4);
      within.vertices.insert(within.vertices.end(), first, first + 4);
      ++kept.quadCount;
    }
    // A run with no quad left is dropped, so it costs no draw call.
    if (kept.quadCount > 0) within.batches.push_back(std::move(kept));
  }
  return within;
}

}  // namespace engine
