// Shelf packing, painting into place and edge padding.
#include "content/sprites/AtlasBuilder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace paint {

namespace {

// Turns painted sprites and their copies into one picture of four bytes a pixel and the uv
// rectangles that find them in it. BuildAtlas appends the copies to the recipes, packing fixes
// every place and the picture's height, and painting fills the pixels at once or from a closure
// kept for later. One index names the same sprite in recipes, places and finished sprites, and
// indices from `painted` on are copies, so no list may be reordered alone.
struct Place {
  int x = 0;
  int y = 0;
};

// Shelves from the bottom up, tallest sprites first, left to right within a shelf. Each sprite
// takes a cell of its size and the padding on every side, so the paddings never overlap.
std::vector<Place> PackShelves(const std::vector<SpriteRecipe>& recipes, int width, int* height) {
  // Indices are sorted, not the recipes, so `places` comes back in the recipes' order. The stable
  // sort keeps sprites of equal height in that order too.
  std::vector<std::size_t> order(recipes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return recipes[a].height > recipes[b].height; });
  std::vector<Place> places(recipes.size());
  int x = 0;
  int shelfBottom = 0;
  int shelfHeight = 0;
  for (const std::size_t index : order) {
    const int cellWidth = recipes[index].width + 2 * kAtlasPadding;
    if (cellWidth > width) throw std::invalid_argument("sprite " + recipes[index].name + " is wider than its atlas");
    // In an atlas 1024 wide, sprites 500 wide have cells of 504: two reach 1008, and the third,
    // which would reach 1512, opens a new shelf.
    if (x + cellWidth > width) {
      shelfBottom += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    places[index] = {x + kAtlasPadding, shelfBottom + kAtlasPadding};
    x += cellWidth;
    shelfHeight = std::max(shelfHeight, recipes[index].height + 2 * kAtlasPadding);
  }
  *height = (shelfBottom + shelfHeight + 3) / 4 * 4;
  return places;
}

// Copies the sprite's bytes into its place and repeats its outermost rows and columns outward
// across the padding.
void PutInPlace(engine::Picture& picture, const std::vector<std::uint8_t>& bytes, int width, int height, Place place) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  const auto at = [&](int x, int y) {
    return &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4];
  };
  // For a height of 10 the rows run from -2 to 11: the clamp makes -2 and -1 repeat row 0, and 10
  // and 11 repeat row 9. Padding rows get side pixels too, which fills the corners. The sprite
  // must be at least one pixel each way.
  for (int y = -kAtlasPadding; y < height + kAtlasPadding; ++y) {
    const std::uint8_t* source = &bytes[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * rowBytes];
    std::uint8_t* row = at(place.x, place.y + y);
    std::memcpy(row, source, rowBytes);
    for (int x = 1; x <= kAtlasPadding; ++x) {
      std::memcpy(row - 4 * x, source, 4);
      std::memcpy(row + rowBytes + 4 * static_cast<std::size_t>(x - 1), source + rowBytes - 4, 4);
    }
  }
}

// Paints every recipe into its place (and each copy with its original's bytes).
engine::Picture PaintAtlas(const std::vector<SpriteRecipe>& recipes, std::size_t painted,
                           const std::vector<std::size_t>& originals, const std::vector<Place>& places, int width,
                           int height) {
  std::vector<bool> copied(painted, false);
  for (const std::size_t original : originals) copied[original] = true;
  std::vector<std::vector<std::uint8_t>> kept(painted);  // the bytes of the originals, for their copies
  engine::Picture picture{
      width, height,
      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)};
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const SpriteRecipe& recipe = recipes[i];
    // Copies follow every painted sprite, so their originals' bytes are already kept. Those are
    // empty if the original has no painter, and the copy's place then stays zeroed too.
    if (i >= painted) {
      const std::vector<std::uint8_t>& bytes = kept[originals[i - painted]];
      if (!bytes.empty()) PutInPlace(picture, bytes, recipe.width, recipe.height, places[i]);
    } else if (recipe.paint) {
      Surface canvas(recipe.width, recipe.height);
      recipe.paint(canvas);
      std::vector<std::uint8_t> bytes = canvas.ToBytes();
      PutInPlace(picture, bytes, recipe.width, recipe.height, places[i]);
      if (copied[i]) kept[i] = std::move(bytes);
    }
  }
  return picture;
}

}  // namespace

std::shared_ptr<engine::SpriteAtlas> BuildAtlas(std::string name, std::vector<SpriteRecipe> recipes,
                                                const std::vector<SpriteCopy>& copies, int width, Painting painting) {
  // Each copy takes a place of its own, of its original's size, and its original's painted bytes.
  const std::size_t painted = recipes.size();
  std::vector<std::size_t> originals;
  for (const SpriteCopy& copy : copies) {
    // Only the first `painted` recipes are searched, so a copy cannot name another copy; of two
    // recipes with the same name the first is taken.
    const auto original = std::find_if(recipes.begin(), recipes.begin() + static_cast<std::ptrdiff_t>(painted),
                                       [&](const SpriteRecipe& recipe) { return recipe.name == copy.original; });
    if (original == recipes.begin() + static_cast<std::ptrdiff_t>(painted)) {
      throw std::invalid_argument("sprite " + copy.name + " copies " + copy.original + ", which is not in its atlas");
    }
    // Stored before push_back, which may reallocate the recipes and invalidate `original`.
    originals.push_back(static_cast<std::size_t>(original - recipes.begin()));
    recipes.push_back({copy.name, original->width, original->height, original->border, {}});
  }
  int height = 0;
  std::vector<Place> places = PackShelves(recipes, width, &height);
  std::vector<engine::Sprite> sprites;
  sprites.reserve(recipes.size());
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const SpriteRecipe& recipe = recipes[i];
    const auto x = static_cast<float>(places[i].x);
    const auto y = static_cast<float>(places[i].y);
    const auto sw = static_cast<float>(recipe.width);
    const auto sh = static_cast<float>(recipe.height);
    // The uv leaves the padding out: a sprite 100 wide at x = 2 in a 1024-wide atlas spans u from
    // 2/1024 to 102/1024.
    sprites.push_back({recipe.name, {sw, sh}, recipe.border, {x / w, y / h, (x + sw) / w, (y + sh) / h}});
  }
  if (painting == Painting::Now) {
    engine::Picture picture = PaintAtlas(recipes, painted, originals, places, width, height);
    return std::make_shared<engine::SpriteAtlas>(std::move(name), std::move(sprites), std::move(picture));
  }
  // The closure owns the lists, so it can run after this function returns. The sprites are built
  // before this because the moves empty the recipes and places.
  auto paint = [recipes = std::move(recipes), painted, originals = std::move(originals), places = std::move(places),
                width, height] { return PaintAtlas(recipes, painted, originals, places, width, height); };
  return std::make_shared<engine::SpriteAtlas>(std::move(name), std::move(sprites), std::move(paint));
}

}  // namespace paint
