// The interface's recurring looks, shared by its sprites: a raised coloured surface with a darker
// lip and a soft shadow, a white icon with a faint shadow, and an outlined shape.
#pragma once

#include "content/sprites/Surface.h"
#include "content/sprites/Palette.h"

namespace paint {

// `face` raised above the page: a soft shadow, a lip `lip` pixels deep under it, and the face in a
// top-to-bottom gradient of `colors`.
template <class Shape>
void PaintRaised(Surface& canvas, const Shape& face, const palette::Raised& colors, float lip) {
  canvas.Shadow(face, {0.0f, -lip - 2.0f}, 6.0f, palette::kShadow);
  canvas.Fill(Move(face, {0.0f, -lip}), colors.lip);
  const Bounds area = face.bounds();
  canvas.Fill(face, Vertical{colors.bottom, colors.top, area.min.y, area.max.y});
}

// A white glyph with a faint shadow below it, as the icons on coloured buttons are drawn.
template <class Shape>
void PaintIcon(Surface& canvas, const Shape& glyph) {
  canvas.Shadow(glyph, {0.0f, -2.0f}, 2.5f, palette::kIconShadow);
  canvas.Fill(glyph, palette::kWhite);
}

// `shape` in `paint`, inside an outline `width` pixels wide of `outline`, over a soft shadow. (Pass
// a costly shape as `Sampled`, so that it is measured once for the three layers.)
template <class Shape, class Paint>
void PaintOutlined(Surface& canvas, const Shape& shape, const Paint& paint, Color outline, float width) {
  canvas.Shadow(Grow(shape, width), {0.0f, -3.0f}, 5.0f, palette::kShadow);
  canvas.Fill(Grow(shape, width), outline);
  canvas.Fill(shape, paint);
}

}  // namespace paint
