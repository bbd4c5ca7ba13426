// The item pictures' rasteriser: an orthographic view, a depth test per sample, flat light.
#include "content/models/ItemPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>


namespace models {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The game scene's directional light (turned 55° down and 30° to the left, intensity 0.62) and
// its ambient colour, so that pictures are lit as the items are on the board.
const Vector3 kTowardLight = glm::normalize(Vector3(0.287f, 0.819f, -0.497f));
constexpr float kLightIntensity = 0.62f;
constexpr Color kAmbient{0.48f, 0.48f, 0.5f, 1.0f};

// The box every item fits in.
constexpr Vector3 kBoxMin{-0.45f, 0.0f, -0.45f};
constexpr Vector3 kBoxMax{0.45f, 0.3f, 0.45f};

// Item space to view space: x right, y up the picture, z away from the viewer.
struct View {
  Vector3 right{1.0f, 0.0f, 0.0f};
  Vector3 up;
  Vector3 away;
  bool upsideDown;

  explicit View(PictureView view) : upsideDown(view.upsideDown) {
    const float pitch = view.pitch * 0.017453292f;
    up = {0.0f, std::cos(pitch), std::sin(pitch)};
    away = {0.0f, -std::sin(pitch), std::cos(pitch)};
  }
  // The item turned over about z and lifted back onto the floor, as a flipped stack lands.
  Vector3 Place(Vector3 p) const { return upsideDown ? Vector3(-p.x, kBoxMax.y - p.y, p.z) : p; }
  Vector3 Turn(Vector3 n) const { return upsideDown ? Vector3(-n.x, -n.y, n.z) : n; }
  Vector3 Project(Vector3 p) const { return {glm::dot(p, right), glm::dot(p, up), glm::dot(p, away)}; }
};

Color Lit(Color color, Vector3 normal) {
  const float direct = kLightIntensity * std::max(glm::dot(normal, kTowardLight), 0.0f);
  return {color.r * (kAmbient.r + direct), color.g * (kAmbient.g + direct), color.b * (kAmbient.b + direct), 1.0f};
}

// What the rasteriser keeps for every sample: its depth, and the face it shows, by its index in
// `shades` (−1 for none). Kept from one picture to the next, so that painting many pictures
// allocates them once.
struct Samples {
  std::vector<float> depth;
  std::vector<std::int32_t> face;
  std::vector<Color> shades;
  std::vector<Vector3> corners;  // the mesh's vertices in samples across and up and in depth
};

// Renders `mesh` as PictureOf says and hands every pixel the item covers, with its colour and
// the share of it covered, to `put(x, y, color, coverage)`.
template <class Put>
void Render(const engine::Mesh& mesh, int size, int samples, PictureView pictureView, Samples& kept, Put put) {
  const View view(pictureView);
  // Fit the projected box to the picture, a pixel clear on every side.
  Vector2 low(1e9f);
  Vector2 high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? kBoxMax.x : kBoxMin.x, corner & 2 ? kBoxMax.y : kBoxMin.y,
                    corner & 4 ? kBoxMax.z : kBoxMin.z};
    const Vector3 q = view.Project(p);
    low = glm::min(low, Vector2(q));
    high = glm::max(high, Vector2(q));
  }
  const int width = size * samples;
  const float scale = static_cast<float>(width - 2 * samples) / std::max(high.x - low.x, high.y - low.y);
  const Vector2 offset = Vector2(static_cast<float>(width) / 2.0f) - (low + high) / 2.0f * scale;

  const auto& vertices = mesh.vertices();
  const auto& triangles = mesh.triangles();
  const auto& colors = mesh.colors();
  std::vector<Vector3>& corners = kept.corners;
  corners.clear();
  // The whole pixels the mesh can reach, a sample spare on each side: only their samples are
  // cleared, drawn and read back, which for most items is well under the whole picture.
  Vector2 reachLow(static_cast<float>(width));
  Vector2 reachHigh(0.0f);
  for (const Vector3& vertex : vertices) {
    const Vector3 q = view.Project(view.Place(vertex));
    corners.push_back({q.x * scale + offset.x, q.y * scale + offset.y, q.z});
    reachLow = glm::min(reachLow, Vector2(corners.back()));
    reachHigh = glm::max(reachHigh, Vector2(corners.back()));
  }
  const int firstPixel = std::clamp((static_cast<int>(std::floor(std::min(reachLow.x, reachLow.y))) - 1) / samples, 0, size);
  const int lastPixel = std::clamp((static_cast<int>(std::ceil(std::max(reachHigh.x, reachHigh.y))) + samples) / samples, firstPixel, size);
  const int first = firstPixel * samples;
  const int last = lastPixel * samples;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(width);
  kept.depth.resize(count);
  kept.face.resize(count);
  for (int y = first; y < last; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    std::fill(kept.depth.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(first)),
              kept.depth.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(last)), 1e9f);
    std::fill(kept.face.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(first)),
              kept.face.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(last)), -1);
  }
  kept.shades.clear();
  std::vector<float>& depth = kept.depth;
  std::vector<std::int32_t>& face = kept.face;
  std::vector<Color>& shades = kept.shades;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const Vector3 corner[3] = {corners[static_cast<std::size_t>(triangles[t])], corners[static_cast<std::size_t>(triangles[t + 1])],
                               corners[static_cast<std::size_t>(triangles[t + 2])]};
    // Faces seen from behind are hidden by the front of their solid; the rest run clockwise.
    const float area = (corner[1].x - corner[0].x) * (corner[2].y - corner[0].y) -
                       (corner[1].y - corner[0].y) * (corner[2].x - corner[0].x);
    if (area >= 0.0f) continue;
    const Vector3 normal = view.Turn(engine::Mesh::FaceNormal(vertices[static_cast<std::size_t>(triangles[t])],
                                                                vertices[static_cast<std::size_t>(triangles[t + 1])],
                                                                vertices[static_cast<std::size_t>(triangles[t + 2])]));
    const auto index = static_cast<std::int32_t>(shades.size());
    shades.push_back(Lit(colors.empty() ? engine::kWhite : colors[static_cast<std::size_t>(triangles[t])], normal));
    // The depth across the triangle's plane, and its rows filled span by span.
    const float dzdx = ((corner[1].z - corner[0].z) * (corner[2].y - corner[0].y) -
                        (corner[2].z - corner[0].z) * (corner[1].y - corner[0].y)) /
                       area;
    const float dzdy = ((corner[2].z - corner[0].z) * (corner[1].x - corner[0].x) -
                        (corner[1].z - corner[0].z) * (corner[2].x - corner[0].x)) /
                       area;
    const float lowY = std::min({corner[0].y, corner[1].y, corner[2].y});
    const float highY = std::max({corner[0].y, corner[1].y, corner[2].y});
    const int y0 = std::max(0, static_cast<int>(std::ceil(lowY - 0.5f)));
    const int y1 = std::min(width - 1, static_cast<int>(std::ceil(highY - 0.5f)) - 1);
    for (int y = y0; y <= y1; ++y) {
      const float sy = static_cast<float>(y) + 0.5f;
      float left = 1e9f;
      float right = -1e9f;
      for (std::size_t k = 0; k < 3; ++k) {
        // Each edge from its lower end, so that two triangles sharing it find the same crossing.
        Vector3 a = corner[k];
        Vector3 b = corner[(k + 1) % 3];
        if (b.y < a.y) std::swap(a, b);
        if (sy < a.y || sy >= b.y) continue;
        const float x = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
      const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
      const int x1 = std::min(width, static_cast<int>(std::ceil(right - 0.5f)));
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      const float z0 = corner[0].z + dzdx * (static_cast<float>(x0) + 0.5f - corner[0].x) + dzdy * (sy - corner[0].y);
      float* depthRow = &depth[row] + x0;
      std::int32_t* faceRow = &face[row] + x0;
      for (int i = 0; i < x1 - x0; ++i) {
        const float z = z0 + dzdx * static_cast<float>(i);
        const bool nearer = z < depthRow[i];
        depthRow[i] = nearer ? z : depthRow[i];
        faceRow[i] = nearer ? index : faceRow[i];
      }
    }
  }

  const float perPixel = 1.0f / static_cast<float>(samples * samples);
  for (int py = firstPixel; py < lastPixel; ++py) {
    for (int px = firstPixel; px < lastPixel; ++px) {
      Color sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int sy = 0; sy < samples; ++sy) {
        const std::int32_t* row = &face[static_cast<std::size_t>(py * samples + sy) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(px * samples)];
        for (int sx = 0; sx < samples; ++sx) {
          if (row[sx] < 0) continue;
          const Color& c = shades[static_cast<std::size_t>(row[sx])];
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1.0f};
        }
      }
      if (sum.a > 0.0f) put(px, py, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f}, sum.a * perPixel);
    }
  }
}

}  // namespace

std::vector<Color> PictureOf(const engine::Mesh& mesh, int size, int samples, PictureView view) {
  std::vector<Color> picture(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), engine::kClear);
  Samples kept;
  Render(mesh, size, samples, view, kept, [&](int x, int y, Color color, float coverage) {
    picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] = {
        color.r, color.g, color.b, coverage};
  });
  return picture;
}

ItemPainter ItemPicturePainter(std::vector<std::shared_ptr<engine::Mesh>> meshes) {
  constexpr int kSamples = 2;
  return [meshes = std::move(meshes), kept = std::make_shared<Samples>()](int type, paint::Surface& canvas) {
    Render(*meshes.at(static_cast<std::size_t>(type)), std::min(canvas.width(), canvas.height()), kSamples, {}, *kept,
           [&canvas](int x, int y, Color color, float coverage) { canvas.Cover(x, y, color, coverage); });
  };
}

}  // namespace models
