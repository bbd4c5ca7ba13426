// The game's logo, the packed suitcase, as figures (Figure.h): the loading screen's sprite
// "load_logo" and the application's icon (the suitcase on a rounded sky tile), which the desktop
// program shows on its window and installs as PNG files of the usual sizes and an SVG file.
#pragma once

#include <string>

#include "content/sprites/Figure.h"
#include "engine/media/SpriteAtlas.h"

// The suitcase: leather body, straps, gold clasps, a handle and a heart, in the 240 × 200 pixels
// of the sprite "load_logo".
paint::Figure SuitcaseFigure();

// The application's icon in a square of kAppIconUnits.
inline constexpr int kAppIconUnits = 256;
paint::Figure AppIconFigure();

// The icon `size` pixels square: straight-alpha RGBA bytes, bottom row first.
engine::Picture PaintAppIcon(int size);
// The icon as an SVG document, kAppIconUnits square.
std::string AppIconSvg();
