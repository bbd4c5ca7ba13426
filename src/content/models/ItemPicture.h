// Pictures of the item models: a small software rasteriser that draws a mesh's triangles seen
// from above at the game camera's pitch, lit by the game scene's light, anti-aliased by
// supersampling and transparent around the item. The handbook atlas's "things_" sprites are
// painted with it, and the contact sheet of docs/items.png.
#pragma once

#include <memory>
#include <vector>

#include "content/sprites/Surface.h"
#include "content/sprites/Sprites.h"
#include "engine/core/Color.h"
#include "engine/media/Mesh.h"

namespace models {

// How an item is looked at.
struct PictureView {
  float pitch = 60.0f;      // degrees the view looks down from the horizontal
  bool upsideDown = false;  // turned over about the z axis, as a flipped stack lands
};

// A square picture `size` pixels across of `mesh`, an item inside its 0.9 × 0.3 × 0.9 box, which
// is fitted to the picture, so that every item is drawn at the same scale; `samples` × `samples`
// samples a pixel. Straight-alpha colours, bottom row first.
std::vector<engine::Color> PictureOf(const engine::Mesh& mesh, int size, int samples, PictureView view = {});

// A painter of the items' pictures as the handbook shows them, onto square canvases, type t drawn
// from `meshes[t]` (the models the templates carry, so that they are built once); it keeps its
// samples from one picture to the next.
ItemPainter ItemPicturePainter(std::vector<std::shared_ptr<engine::Mesh>> meshes);

}  // namespace models
