// The interface atlas's sprites, by kind; each set is painted in its own file.
#pragma once

#include <vector>

#include "content/sprites/AtlasBuilder.h"

// Buttons, panels, bands, bars, switches, cards, the backdrop and the highlight (nine-sliceable).
std::vector<paint::SpriteRecipe> WidgetSprites();
// White icons to lay on buttons: undo, retry, skip, handbook, settings, sound and vibration on and
// off, video, close, back, check, lock, star, mail, heart, quit, plus.
std::vector<paint::SpriteRecipe> IconSprites();
// Pictures: the guide's dot and hands, the clunk, the tap prompt and tip, the gem, stars, badge,
// ribbon, rays, the ad overlay's frames and the loading logo.
std::vector<paint::SpriteRecipe> PictureSprites();
