// The game's sprite atlases, painted by code: the loading scene's first, the interface's and the
// handbook's when the content is made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/sprites/Surface.h"
#include "engine/media/SpriteAtlas.h"

// The interface atlas "ui_atlas": every sprite the screens show (docs/data.md lists them), painted
// into one picture.
std::shared_ptr<engine::SpriteAtlas> BuildInterfaceAtlas();

// The loading scene's own small atlas "loading_atlas", painted before anything else so that the
// first frame can show it: the title picture "load_logo" and the bar's track "load_bar_bg" and
// fill "load_bar_fill", 440 × 32, painted at the length the bar shows so that a filled bar keeps
// its rounded ends.
std::shared_ptr<engine::SpriteAtlas> BuildLoadingAtlas();

// Paints the picture of item `type` onto a canvas of the item pictures' size.
using ItemPainter = std::function<void(int type, paint::Surface&)>;

// The handbook atlas "book_atlas": "things_" + type for every item type, 110 × 110, or 220 × 220
// for the types of `largeTypes` (those the handbook shows on its large cards, which the pictures
// then fill as they fill the small ones), the pictures of the item models, which `paintItem`
// paints (the model content's; without it the places are left clear). Painted when first needed
// (the handbook's first opening), as many players never open it.
std::shared_ptr<engine::SpriteAtlas> BuildHandbookAtlas(const ItemPainter& paintItem = {},
                                                       const std::vector<int>& largeTypes = {});
