// The contrast of a drawn text against the pixels round it.
#include "TextContrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contrast {

namespace {

constexpr double kGap = 2.0;         // pixels between the outline (or the box) and the ring
constexpr double kRing = 4.0;        // the ring's width, pixels
constexpr double kShareBelow = 0.1;  // of the ring's pixels, the share the ratio may miss
// A pixel of the box counts as ink when no channel of it is further than this from the glyphs'
// colour; the text is found when at least kInkShare of the box is ink.
constexpr double kInkDistance = 0.12;
constexpr double kInkShare = 0.02;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Rgba PixelAt(const Picture& picture, int column, int row) {
  const unsigned char* pixel =
      picture.pixels + (static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(column)) * 4;
  return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, 1.0};
}

double Distance(const Rgba& one, const Rgba& other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

// A box of the picture in pixel edges, rows counted from the top.
struct Box {
  double left;
  double top;
  double right;
  double bottom;

  Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool HoldsCentreOf(int column, int row) const {
    const double x = column + 0.5;
    const double y = row + 0.5;
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// Every pixel whose centre lies in `box`, within the picture.
template <class Visit>
void ForEachPixel(const Picture& picture, const Box& box, Visit visit) {
  const int left = std::max(0, static_cast<int>(std::floor(box.left)));
  const int right = std::min(picture.width, static_cast<int>(std::ceil(box.right)));
  const int top = std::max(0, static_cast<int>(std::floor(box.top)));
  const int bottom = std::min(picture.height, static_cast<int>(std::ceil(box.bottom)));
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      if (box.HoldsCentreOf(column, row)) visit(column, row);
    }
  }
}

}  // namespace

double RelativeLuminance(const Rgba& color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(const Rgba& one, const Rgba& other) {
  const double a = RelativeLuminance(one);
  const double b = RelativeLuminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgba Over(const Rgba& over, const Rgba& under) {
  const auto mix = [&over](double top, double bottom) { return top * over.a + bottom * (1.0 - over.a); };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 1.0};
}

Measured Measure(const Picture& picture, const DrawnText& text) {
  Measured measured;
  const bool outlined = text.outline.a > 0.0 && text.outlineWidth > 0.0;
  measured.byOutline = outlined && text.outlineWidth >= kLeastHaloPixels;
  const Box lines{text.x, picture.height - (text.y + text.height), text.x + text.width, picture.height - text.y};
  const Box inner = lines.Grown((outlined ? text.outlineWidth : 0.0) + kGap);
  const Box outer = inner.Grown(kRing);

  // What the glyphs are drawn on at a pixel of the background: the outline over it, when that is
  // the glyphs' background.
  const auto backing = [&](const Rgba& background) { return measured.byOutline ? Over(text.outline, background) : background; };
  std::vector<double> ratios;
  std::vector<Rgba> ring;
  ForEachPixel(picture, outer, [&](int column, int row) {
    if (inner.HoldsCentreOf(column, row)) return;
    const Rgba background = PixelAt(picture, column, row);
    const Rgba under = backing(background);
    ratios.push_back(ContrastRatio(Over(text.color, under), under));
    ring.push_back(background);
  });
  measured.samples = ratios.size();
  if (ratios.empty()) return measured;
  std::sort(ratios.begin(), ratios.end());
  measured.ratio = ratios[static_cast<std::size_t>(kShareBelow * static_cast<double>(ratios.size()))];

  // The glyphs' colour over the ring's middle pixel by luminance.
  std::nth_element(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(ring.size() / 2), ring.end(),
                   [](const Rgba& a, const Rgba& b) { return RelativeLuminance(a) < RelativeLuminance(b); });
  const Rgba ink = Over(text.color, backing(ring[ring.size() / 2]));
  std::size_t inked = 0;
  std::size_t inBox = 0;
  ForEachPixel(picture, lines, [&](int column, int row) {
    ++inBox;
    if (Distance(PixelAt(picture, column, row), ink) <= kInkDistance) ++inked;
  });
  measured.inkFound = inBox > 0 && static_cast<double>(inked) >= kInkShare * static_cast<double>(inBox);
  return measured;
}

}  // namespace contrast
