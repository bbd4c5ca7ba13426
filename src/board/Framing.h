// Where the camera stands to show a board: a fixed pitch, far enough back that the whole board
// fits the screen's height and width, and never closer than a least distance. Single precision,
// with the constants the layout was tuned with, so every board frames exactly the same way.
#pragma once

#include "platform/core/Math.h"

struct BoardFraming {
  float view_width = 0.0f;   // x extent of the tile centres + 1, world units
  float view_height = 0.0f;  // z extent of the tile centres + 1
  platform::Vector3 position{0.0f};
  platform::Vector3 rotation{0.0f};  // Euler angles, degrees
};

// The framing of tile centres spanning [xMin, xMax] × [zMin, zMax] on a screen of the given pixels.
BoardFraming FrameBoard(float xMax, float xMin, float zMax, float zMin, float screenWidth, float screenHeight);
