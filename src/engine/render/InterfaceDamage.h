// Where the interface of one frame draws differently from the last one's, so that a frame whose 3-D
// scene stands still can draw and present only that rectangle over what the screen shows already
// (the tutorial hand over a still board touches a few percent of the screen).
#pragma once

#include "engine/render/InterfaceBatch.h"

namespace engine {

// A rectangle of whole pixels from the bottom-left of the screen; empty when its width or height is
// 0.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels of a `width` × `height` screen where `now` may draw otherwise than `before`: the
// bounds of the quads between those drawn alike at the start and at the end of both (a quad that
// moved, changed, came or went, where it was and where it is), grown by a pixel for filtering and
// rounding and kept to the screen. Empty when they draw the same.
PixelRect ChangedArea(const InterfaceMesh& before, const InterfaceMesh& now, int width, int height);

// The quads of `mesh` that reach into `area`, in their order and runs: drawn within `area`, they
// draw what the whole mesh does there, for a fraction of the vertices.
InterfaceMesh QuadsWithin(const InterfaceMesh& mesh, const PixelRect& area);

}  // namespace engine
