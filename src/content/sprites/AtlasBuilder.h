// Builds a sprite atlas from painted sprites: packs their rectangles in shelves into one picture,
// paints each into its place, repeats each sprite's edge pixels into the gap around it (so that
// filtering at a sprite's edge never reads its neighbour) and sets every sprite's uv to its place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/sprites/Surface.h"
#include "engine/media/SpriteAtlas.h"

namespace paint {

struct SpriteRecipe {
  std::string name;
  int width;   // native size, pixels
  int height;
  engine::Vector4 border{0.0f};  // nine-slice border: left, bottom, right, top (pixels)
  // Paints the sprite onto a canvas of its native size; empty for a place kept clear, whose pixels
  // other content paints later.
  std::function<void(Surface&)> paint;
};

// The margin each sprite keeps on every side, filled with its edge pixels (so two sprites are
// twice this apart).
inline constexpr int kAtlasPadding = 2;

// A sprite that repeats an earlier one's picture in a place of its own, under another name.
struct SpriteCopy {
  std::string name;
  std::string original;
};

// When an atlas's picture is painted: as it is built, or when it is first needed (uploaded or
// asked for), for an atlas of a screen the player may never open. The recipes' painters must then
// own what they paint from.
enum class Painting { Now, WhenNeeded };

// The atlas `name` of every recipe, in the recipes' order, then of every copy (each painted once,
// with its original), in a picture `width` pixels wide and as high as the shelves need (a multiple
// of 4).
std::shared_ptr<engine::SpriteAtlas> BuildAtlas(std::string name, std::vector<SpriteRecipe> recipes,
                                                const std::vector<SpriteCopy>& copies = {}, int width = 1024,
                                                Painting painting = Painting::Now);

}  // namespace paint
