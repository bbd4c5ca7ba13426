// A sprite atlas: named sprites, each a rectangle of the atlas's picture with its native size in
// pixels and the border that nine-slicing keeps unstretched. The pixels themselves are painted by
// the game's content code; headless runs may leave them empty, as nothing draws them there. The
// renderer takes the pixels when it uploads them, so that the texture is their only copy; an atlas
// may also wait to paint them until they are first needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

struct Sprite {
  std::string name;
  Vector2 size{0.0f, 0.0f};        // native size in pixels (one pixel is one design unit)
  Vector4 border{0.0f};            // nine-slice border in pixels: left, bottom, right, top
  Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // region of the atlas picture: min u, min v, max u, max v
};

// RGBA bytes, straight (not premultiplied) alpha, row by row from the bottom row up.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The picture's bytes top row first, as image files and window systems want them.
inline std::vector<std::uint8_t> TopRowFirst(const Picture& picture) {
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  const auto rows = static_cast<std::size_t>(picture.height);
  std::vector<std::uint8_t> flipped(picture.rgba.size());
  for (std::size_t y = 0; y < rows; ++y) std::copy_n(&picture.rgba[y * row], row, &flipped[(rows - 1 - y) * row]);
  return flipped;
}

class SpriteAtlas final : public Asset {
 public:
  explicit SpriteAtlas(std::string name, std::vector<Sprite> sprites = {}, Picture picture = {})
      : name_(std::move(name)), sprites_(std::move(sprites)), painted_(!picture.rgba.empty()),
        picture_(std::move(picture)) {}
  // An atlas whose picture `paint` paints when it is first needed (uploaded or asked for).
  SpriteAtlas(std::string name, std::vector<Sprite> sprites, std::function<Picture()> paint)
      : name_(std::move(name)), sprites_(std::move(sprites)), painted_(true), paint_(std::move(paint)) {}

  const std::string& name() const { return name_; }
  // The sprite called `spriteName`, or nullptr when the atlas has none of that name.
  const Sprite* GetSprite(std::string_view spriteName) const;
  const std::vector<Sprite>& sprites() const { return sprites_; }
  // Whether it was made with pixels (an atlas without draws its sprites as plain rectangles).
  bool painted() const { return painted_; }
  // Its pixels (painted now if they wait to be), until they are taken.
  const Picture& picture() const {
    if (paint_) picture_ = std::exchange(paint_, nullptr)();
    return picture_;
  }
  // Gives the pixels up to the one who uploads them (the renderer); empty from then on.
  Picture TakePicture() const {
    picture();
    return std::exchange(picture_, {});
  }

 private:
  std::string name_;
  std::vector<Sprite> sprites_;
  bool painted_;
  // Painted when needed and taken by the upload, neither of which changes what the atlas shows.
  mutable Picture picture_;
  mutable std::function<Picture()> paint_;
};

}  // namespace engine
