// The game's two sprite atlases, painted by code when the content is registered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/sprites/Surface.h"
#include "engine/media/SpriteAtlas.h"

// The interface atlas "ui_atlas": every sprite the screens show (docs/data.md lists them), painted
// into one picture.
std::shared_ptr<engine::SpriteAtlas> BuildInterfaceAtlas();

// Paints the picture of item `type` onto a canvas of the item pictures' size.
using ItemPainter = std::function<void(int type, paint::Surface&)>;

// The handbook atlas "book_atlas": "things_" + type for every item type, 110 × 110, or 220 × 220
// for the types of `largeTypes` (those the handbook shows on its large cards, which the pictures
// then fill as they fill the small ones), the pictures of the item models, which `paintItem`
// paints (the model content's; without it the places are left clear).
std::shared_ptr<engine::SpriteAtlas> BuildHandbookAtlas(const ItemPainter& paintItem = {},
                                                       const std::vector<int>& largeTypes = {});
