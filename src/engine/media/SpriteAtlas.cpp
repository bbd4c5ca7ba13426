// Looking sprites up by name.
#include "engine/media/SpriteAtlas.h"

namespace engine {

const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
  for (const Sprite& sprite : sprites_) {
    if (sprite.name == spriteName) return &sprite;
  }
  return nullptr;
}

}  // namespace engine
