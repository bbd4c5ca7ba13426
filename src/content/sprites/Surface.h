// A sprite's canvas: premultiplied float RGBA pixels, bottom row first, on which shapes are painted
// one over another, anti-aliased across one pixel (or softened across more, for shadows and glows),
// in a solid colour or a gradient. Pixel (x, y) covers [x, x + 1] × [y, y + 1]; shapes are in
// those pixel units.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sprites/Shapes.h"
#include "engine/core/Color.h"

namespace paint {

using engine::Color;

// Paints: the colour of a shape at a point.
struct Solid {
  Color color;
  Color operator()(Vector2) const { return color; }
};

// From `bottom` at height `from` to `top` at height `to` (pixels), level beyond them.
struct Vertical {
  Color bottom;
  Color top;
  float from;
  float to;
  Color operator()(Vector2 p) const { return Lerp(bottom, top, std::clamp((p.y - from) / (to - from), 0.0f, 1.0f)); }
};

// From `inner` at `centre` to `outer` at `radius` and beyond.
struct Radial {
  Vector2 centre;
  float radius;
  Color inner;
  Color outer;
  Color operator()(Vector2 p) const {
    return Lerp(inner, outer, std::min(glm::length(p - centre) / radius, 1.0f));
  }
};

class Surface {
 public:
  Surface(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints `shape` over what is there in `paint`, its edge anti-aliased across `softness` pixels
  // (1 for a crisp edge, more for a soft shadow or glow). The canvas works in blocks of 16 × 16
  // pixels: a block whose centre lies far enough inside or outside the shape is covered or left
  // whole without measuring each pixel, and within the other blocks a pixel far from the edge
  // vouches for the next ones along its row. Both rely on the shape's distance changing no faster
  // than √2 times as fast as the point moves (true of every shape in Shapes.h and their
  // combinations; exact distances change at most as fast, sampled ones up to √2 times).
  template <class Shape, class Paint>
  void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f) {
    constexpr int kBlock = 16;
    constexpr float kBlockReach = 0.5f * kBlock * 2.0f;  // √2 × the centre's distance to a corner
    const Bounds area = shape.bounds().Grown(softness);
    const int x0 = std::max(0, static_cast<int>(std::floor(area.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.min.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(area.max.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(area.max.y)));
    const float edge = 0.5f * softness;
    for (int by = y0; by < y1; by += kBlock) {
      for (int bx = x0; bx < x1; bx += kBlock) {
        const int ex = std::min(bx + kBlock, x1);
        const int ey = std::min(by + kBlock, y1);
        const float centreDistance = shape(Vector2(0.5f * static_cast<float>(bx + ex), 0.5f * static_cast<float>(by + ey)));
        if (centreDistance - kBlockReach >= edge) continue;
        const bool whole = centreDistance + kBlockReach <= -edge;
        for (int y = by; y < ey; ++y) {
          const float py = static_cast<float>(y) + 0.5f;
          const auto at = [py](int x) { return Vector2(static_cast<float>(x) + 0.5f, py); };
          if (whole) {
            for (int x = bx; x < ex; ++x) Blend(x, y, paint(at(x)), 1.0f);
            continue;
          }
          for (int x = bx; x < ex;) {
            const float distance = shape(at(x));
            if (distance >= edge) {
              x += 1 + Unchanged(distance - edge);
              continue;
            }
            if (distance <= -edge) {
              for (const int end = std::min(ex, x + 1 + Unchanged(-edge - distance)); x < end; ++x) Blend(x, y, paint(at(x)), 1.0f);
              continue;
            }
            Blend(x, y, paint(at(x)), 0.5f - distance / softness);
            ++x;
          }
        }
      }
    }
  }
  template <class Shape>
  void Fill(const Shape& shape, Color color, float softness = 1.0f) {
    Fill(shape, Solid{color}, softness);
  }

  // A soft shadow of `shape`, moved by `offset` and blurred across `softness` pixels.
  template <class Shape>
  void Shadow(const Shape& shape, Vector2 offset, float softness, Color color) {
    Fill(Move(shape, offset), Solid{color}, softness);
  }

  // Lays `color` over pixel (x, y) covering `coverage` (0 … 1) of it, for pictures made elsewhere
  // (the item pictures' rasteriser) rather than from shapes.
  void Cover(int x, int y, Color color, float coverage) { Blend(x, y, color, coverage); }

  // Straight-alpha RGBA bytes, bottom row first. Fully transparent pixels beside painted ones take
  // their neighbours' colour (alpha stays 0), so that filtering between them brings in no dark
  // fringe.
  std::vector<std::uint8_t> ToBytes() const;

 private:
  // How many pixels further along a row stay on the same side of an edge band that a pixel lies
  // `clearance` pixels beyond, so that they need not be measured: with distances changing at most
  // √2 times as fast as the point moves (a margin kept above that), none of them reaches the band.
  static int Unchanged(float clearance) { return static_cast<int>(clearance * (1.0f / 1.5f)); }

  void Blend(int x, int y, Color color, float coverage) {
    float* pixel = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    const float alpha = color.a * coverage;
    const float keep = 1.0f - alpha;
    pixel[0] = color.r * alpha + pixel[0] * keep;
    pixel[1] = color.g * alpha + pixel[1] * keep;
    pixel[2] = color.b * alpha + pixel[2] * keep;
    pixel[3] = alpha + pixel[3] * keep;
  }

  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied r, g, b, a
};

}  // namespace paint
