// Where the camera stands to show a board: a fixed pitch, far enough back that the whole board
// fits the screen's height and width, and never closer than a least distance. Single precision,
// with the constants the layout was tuned with, so every board frames exactly the same way. Also
// where the car waits out of that view until the board is won, whatever the screen's shape.
#pragma once

#include "engine/core/Math.h"

struct BoardFraming {
  float view_width = 0.0f;   // x extent of the tile centres + 1, world units
  float view_height = 0.0f;  // z extent of the tile centres + 1
  engine::Vector3 position{0.0f};
  engine::Vector3 rotation{0.0f};  // Euler angles, degrees
  // On the floor beside the board, left of the view by more than kCarReach (the view is the
  // camera's, 60° high, at the screen's aspect), so no part of the car shows at any aspect.
  engine::Vector3 car_waiting_position{0.0f};
};

// How far any part of the car reaches from its origin, world units: its bonnet is 1.72 ahead of
// it, its roof 1.42 above.
inline constexpr float kCarReach = 2.0f;

// How far along `direction` (unit length) from `from` a ball of `reach` must be to lie wholly
// outside one side of the view of `viewProjection` (left, right, bottom or top), world units; 0
// when no distance along it leaves the view. Where the car starts before it drives up.
float DistanceOutOfView(const engine::Matrix4& viewProjection, engine::Vector3 from, engine::Vector3 direction,
                        float reach);

// The framing of tile centres spanning [xMin, xMax] × [zMin, zMax] on a screen of the given pixels.
BoardFraming FrameBoard(float xMax, float xMin, float zMax, float zMin, float screenWidth, float screenHeight);
