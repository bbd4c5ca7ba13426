// The interface atlas's sprites, by kind; each set is painted in its own file.
#pragma once

#include <string>
#include <vector>

#include "content/sprites/AtlasBuilder.h"

// Buttons, panels, bands, bars, switches, cards, the backdrop and the highlight (nine-sliceable).
std::vector<paint::SpriteRecipe> WidgetSprites();
// A progress bar's track and its green fill, `width` × 32: nine-sliceable, or painted at the width a
// filled bar shows them so that its rounded ends keep their shape.
paint::SpriteRecipe BarTrack(std::string name, int width);
paint::SpriteRecipe BarFill(std::string name, int width);
// White icons to lay on buttons: undo, retry, skip, handbook, settings, sound and vibration on and
// off, video, close, back, check, lock, star, mail, heart, quit, plus.
std::vector<paint::SpriteRecipe> IconSprites();
// Pictures: the guide's dot and hands, the clunk, the tap prompt and tip, the gem, stars, badge,
// ribbon, rays, the ad overlay's frames and the loading logo.
std::vector<paint::SpriteRecipe> PictureSprites();
