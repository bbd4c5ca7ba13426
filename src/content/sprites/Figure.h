// A picture made of simple shapes in layers, kept as data rather than painted at once, so that one
// drawing can be painted on a canvas at any size (the suitcase logo sprite, the application icon's
// PNG files) and written as an SVG document of the same shapes (the scalable icon). Every shape
// has an exact SVG form: a rounded box, the band along a rounded box's outline, a circle, a line
// with round ends and a rounded polygon, each grown by its layer's `grow`. Units are the figure's
// own, y up; Placed() moves and scales a figure into another's units.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "content/sprites/Surface.h"

namespace paint {

namespace figure {

// A rectangle of half-size `half` with corners rounded to `radius`.
struct Box {
  Vector2 centre;
  Vector2 half;
  float radius;
};
// The band `halfWidth` to each side of a box's outline (a handle, a frame).
struct Band {
  Box box;
  float halfWidth;
};
struct Disc {
  Vector2 centre;
  float radius;
};
// A line with round ends, `radius` to each side.
struct Line {
  Vector2 from;
  Vector2 to;
  float radius;
};
// A polygon grown by `rounding`, which rounds its corners.
struct Corners {
  std::vector<Vector2> points;
  float rounding;
};

using Shape = std::variant<Box, Band, Disc, Line, Corners>;

// A vertical gradient from `bottom` at height `from` to `top` at height `to`; one colour when both
// are the same.
struct Fill {
  Color bottom;
  Color top;
  float from = 0.0f;
  float to = 1.0f;
};

inline Fill Plain(Color color) { return {color, color}; }

// The union of `shapes`, grown by `grow` and moved by `offset`, in `fill`, its edge crisp or, for
// a shadow or a glow, soft across `softness` units.
struct Layer {
  std::vector<Shape> shapes;
  Fill fill;
  float grow = 0.0f;
  Vector2 offset{0.0f};
  float softness = 0.0f;  // 0: crisp (anti-aliased across one pixel at any size)
};

}  // namespace figure

class Figure {
 public:
  // Lays `layer` over the layers so far.
  void Add(figure::Layer layer) { layers_.push_back(std::move(layer)); }
  // `shapes` in `fill` inside an outline `width` wide of `outline`, over a soft shadow below them,
  // as the interface's outlined pictures are drawn (PaintOutlined).
  void AddOutlined(const std::vector<figure::Shape>& shapes, const figure::Fill& fill, Color outline, float width);
  // Lays every layer of `other` over the layers so far.
  void Include(const Figure& other);

  // The figure in the units of one where its own unit is `scale` units and its origin at `origin`.
  Figure Placed(float scale, Vector2 origin) const;

  // Paints the figure on `canvas`, a figure unit to a pixel.
  void PaintOn(Surface& canvas) const;
  // An SVG document `width` × `height` units (its view box) of the figure.
  std::string ToSvg(int width, int height) const;

  const std::vector<figure::Layer>& layers() const { return layers_; }

 private:
  std::vector<figure::Layer> layers_;
};

}  // namespace paint
