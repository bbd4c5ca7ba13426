// How well a text drawn in a screenshot stands out from what lies around it: the WCAG contrast
// ratio of its glyphs' colour, as drawn, against the pixels just outside its lines, or against its
// outline where it has one wide enough to be the glyphs' own background. Colours are display
// values 0 … 1, as a PNG holds them; blending is in display values, as the renderer's.
#pragma once

#include <cstddef>
#include <string>

namespace contrast {

// WCAG 2's lowest ratio for text of ordinary size.
inline constexpr double kLeast = 4.5;
// An outline at least this wide, in pixels, is the glyphs' background (WCAG's halo).
inline constexpr double kLeastHaloPixels = 2.0;

struct Rgba {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;
};

// WCAG 2's relative luminance of a display colour (its alpha ignored), 0 … 1.
double RelativeLuminance(const Rgba& color);
// WCAG 2's contrast ratio of two display colours, 1 … 21.
double ContrastRatio(const Rgba& one, const Rgba& other);
// `over` with alpha drawn on the opaque `under`.
Rgba Over(const Rgba& over, const Rgba& under);

// A picture as RGBA bytes, its top row first.
struct Picture {
  int width = 0;
  int height = 0;
  const unsigned char* pixels = nullptr;
};

// A text as the game drew it (the driver's dump): the box of its lines in pixels from the
// picture's bottom-left, its colour and its outline's colour with the alpha they were drawn at,
// the outline's width in pixels.
struct DrawnText {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
  Rgba color;
  Rgba outline{0.0, 0.0, 0.0, 0.0};
  double outlineWidth = 0.0;
};

struct Measured {
  // The contrast that nine in ten of the pixels round the text reach with its glyphs (against the
  // outline drawn over each of them, when `byOutline`).
  double ratio = 0.0;
  bool byOutline = false;
  // Whether pixels of the glyphs' colour lie inside the box at all: if not, the text is not where
  // the dump says (or is drawn in its background's own colour), and `ratio` measures nothing.
  bool inkFound = false;
  std::size_t samples = 0;  // pixels of the ring round the text; none when it lies off the picture
};

// Measures `text` in `picture`: the background is the ring of pixels 2 pixels past its outline
// (or its box), 4 pixels wide.
Measured Measure(const Picture& picture, const DrawnText& text);

}  // namespace contrast
