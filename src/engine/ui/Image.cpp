// Sprites, native size and fill amount of images.
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Resolves sprite names and fits elements to their sprites. Both failures in Find are logged and
// give an empty result, which SetSprite stores like any other, so a failed lookup also clears the
// previous sprite.
AtlasSprite AtlasSprite::Find(std::shared_ptr<const SpriteAtlas> atlas, std::string_view name) {
  if (atlas == nullptr) {
    Log::Error("AtlasSprite::Find: no atlas given for sprite \"" + std::string(name) + "\"; load the atlas first");
    return {};
  }
  const Sprite* sprite = atlas->GetSprite(name);
  if (sprite == nullptr) {
    Log::Error("AtlasSprite::Find: atlas \"" + atlas->name() + "\" has no sprite \"" + std::string(name) +
               "\"; add it where the atlas is painted");
    return {};
  }
  // Moving the shared pointer leaves the atlas where it is, so `sprite` stays valid.
  return {std::move(atlas), sprite};
}

bool Image::SetSprite(std::shared_ptr<const SpriteAtlas> atlas, std::string_view name) {
  sprite_ = AtlasSprite::Find(std::move(atlas), name);
  return static_cast<bool>(sprite_);
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite_ || rect == nullptr) return;
  // Collapsing the anchors first makes the size delta the full size: a 64 × 32 sprite gives a 64 ×
  // 32 element.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(sprite_.sprite->size);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine
