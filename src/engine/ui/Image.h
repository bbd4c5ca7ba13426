// An image: a sprite of an atlas drawn into the element's rectangle, tinted by its colour, drawn
// whole (simple), nine-sliced (the sprite's border keeps its size, the middle stretches) or filled
// (a fill amount of it, from the left or clockwise from the top), through an optional material
// whose float properties the renderer reads. An image without a sprite is a plain rectangle of its
// colour. Images share a material through the shared pointer; give an image material->Copy() to
// change its properties alone.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Material.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A sprite together with the atlas that owns it and keeps it alive; empty when it names nothing.
struct AtlasSprite {
  std::shared_ptr<const SpriteAtlas> atlas;
  const Sprite* sprite = nullptr;

  // The sprite `name` of `atlas`; empty, with a log line, when the atlas has none of that name.
  static AtlasSprite Find(std::shared_ptr<const SpriteAtlas> atlas, std::string_view name);

  explicit operator bool() const { return sprite != nullptr; }
  friend bool operator==(const AtlasSprite& a, const AtlasSprite& b) { return a.sprite == b.sprite; }
};

enum class ImageType { Simple, Sliced, Filled };

// How a filled image grows with its fill amount: from the left edge to the right, or clockwise
// from the top around the centre (angles measured in the rectangle stretched to a square).
enum class FillMethod { Horizontal, Radial360 };

// A corner of a drawn quad: screen pixels and the place in the atlas picture (0 … 1).
struct ImageVertex {
  Vector2 position{0.0f};
  Vector2 uv{0.0f};
};
// Corners in turn (bottom-left, top-left, top-right, bottom-right for a whole rectangle); drawn as
// the triangles 0-1-2 and 2-3-0, both sides visible. A piece of a radial fill may repeat a corner.
using ImageQuad = std::array<ImageVertex, 4>;

class Image final : public Graphic {
 public:
  const AtlasSprite& sprite() const { return sprite_; }
  void SetSprite(AtlasSprite sprite) { sprite_ = std::move(sprite); }
  // The sprite `name` of `atlas`; false (and no sprite) when the atlas has none of that name.
  bool SetSprite(std::shared_ptr<const SpriteAtlas> atlas, std::string_view name);

  // Sizes the element to its sprite (one sprite pixel is one design unit) and pins its anchors to
  // one point, the min anchor, so that the size holds whatever the parent's size. No sprite: no
  // change.
  void SetNativeSize();

  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept within 0 … 1, so a bar past full shows full

  // None: the renderer's plain interface material.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The quads that draw this image into `rect` (its own space, design units), placed on the screen
  // by `localToScreen`.
  std::vector<ImageQuad> BuildQuads(const Matrix4& localToScreen, Rect rect) const;

 private:
  AtlasSprite sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
