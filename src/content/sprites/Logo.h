// The game's logo, the packed suitcase, as a figure (Figure.h): the loading screen's sprite
// "load_logo".
#pragma once

#include "content/sprites/Figure.h"

// The suitcase: leather body, straps, gold clasps, a handle and a heart, in the 240 × 200 pixels
// of the sprite "load_logo".
paint::Figure SuitcaseFigure();
