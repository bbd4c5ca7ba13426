// The interface of one frame as vertex data for one batched pass, worked out without touching GL:
// every image quad, text glyph and particle of the draw list, in draw order, as corners in screen
// pixels with their atlas place, colour, "_Amount", kind and (glyphs) coverage power, and the runs
// of them that share an atlas and a clipping rectangle (the draw calls). Glyphs come from a
// GlyphSource (the renderer's font).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

// One glyph of a font at the font's own pixel size: the pen moves by `advance`; its picture lies
// from `offset` (left, bottom, relative to the pen on the baseline, y up) over `size`, at `uv` of
// the font's picture. Spaces have no picture (size 0).
struct Glyph {
  float advance = 0.0f;
  Vector2 offset{0.0f};
  Vector2 size{0.0f};
  Vector4 uv{0.0f};  // (u, v) of the picture's bottom-left corner, then of its top-right corner
};

// A font's glyphs, in pixels of its own size.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual float pixelSize() const = 0;  // the size glyphs are measured at
  virtual float ascent() const = 0;     // above the baseline, pixels
  virtual float descent() const = 0;    // below the baseline, negative, pixels
  // The glyph of `codePoint` (a stand-in for one the font lacks).
  virtual const Glyph& GlyphOf(char32_t codePoint) = 0;
};

// The width of one line of text at `fontSize` (any units; the result is in the same).
float LineWidth(GlyphSource& font, std::string_view line, float fontSize);

enum class InterfaceVertexKind : std::uint8_t {
  Plain,  // a rectangle of its colour
  Image,  // the atlas's picture times the colour
  Glyph,  // the font's coverage as alpha, times the colour
  Particle,  // a soft round spot of the colour, uv −1 … 1 across it (as the 3-D particles)
};

struct InterfaceVertex {
  Vector2 position{0.0f};  // screen pixels from the bottom-left
  Vector2 uv{0.0f};
  std::uint8_t color[4] = {255, 255, 255, 255};
  float amount = 0.0f;  // the material's "_Amount": 0 as painted, 1 grey and dark
  float kind = 0.0f;    // an InterfaceVertexKind
  float coverageExponent = 1.0f;  // glyphs: the power their coverage is raised to (below 1 when drawn small)
};

// The power a glyph's coverage is raised to when one screen pixel spans `fontPixelsPerPixel` pixels
// of the font's picture: a glyph drawn small spreads each thin stroke over more pixels than it
// fills, and its strokes pale away, so the coverage is raised the more it is shrunk (as type
// renderers darken small stems): 1 at full size, down to 1 / 2.35 at an eighth and smaller.
float GlyphCoverageExponent(float fontPixelsPerPixel);

// A run of quads drawn with one atlas (none: no image among them) and one clipping rectangle.
struct InterfaceBatch {
  std::shared_ptr<const SpriteAtlas> atlas;
  std::optional<Rect> clip;  // screen pixels
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

struct InterfaceMesh {
  std::vector<InterfaceVertex> vertices;  // four a quad: bottom-left, top-left, top-right, bottom-right
  std::vector<InterfaceBatch> batches;
};

// The vertex data of `items` (in draw order). `font` lays out texts; without one, texts are left out.
InterfaceMesh BuildInterfaceMesh(const std::vector<DrawItem>& items, GlyphSource* font);

}  // namespace engine
