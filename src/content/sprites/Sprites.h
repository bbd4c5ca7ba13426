// The game's two sprite atlases, painted by code when the content is registered.
#pragma once

#include <memory>

#include "platform/media/SpriteAtlas.h"

// The interface atlas "ui_atlas": every sprite the screens show (docs/data.md lists them), painted
// into one picture.
std::shared_ptr<platform::SpriteAtlas> BuildInterfaceAtlas();

// The handbook atlas "book_atlas": "things_" + type for every item type, 110 × 110, the pictures of
// the item models. Their places are packed and kept clear here; the pictures are painted into them
// by the model content.
std::shared_ptr<platform::SpriteAtlas> BuildHandbookAtlas();
