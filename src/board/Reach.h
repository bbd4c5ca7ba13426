// Where a tile is touched: the screen point at the centre of the largest square of the screen
// every press in which acts on the tile, found by trying the press itself on a grid of points over
// the tile's stack: the hit test, the interface over the board (a screen or popup takes the press
// for itself, the HUD's pass-through hands it on) and BoardInput's choice among the tiles under the
// finger. The hint's hand, the tutorial's hand and the driver's `locate` and `swipe` press there;
// the hint prefers moves whose square a fingertip covers.
#pragma once

#include <optional>

#include "engine/core/Device.h"
#include "engine/core/Math.h"
#include "rules/Direction.h"

class GameManager;
class TouchArea;

struct TouchRegion {
  engine::Vector2 centre{0.0f};  // pixels from the bottom-left
  float side = 0.0f;             // of the square, pixels
};

// The largest square of presses on `tile` that a swipe toward `direction` moves (or, without a
// direction, on which `tile` is the nearest tile under the finger); nothing when no press does.
std::optional<TouchRegion> TouchRegionOf(const GameManager& board, const TouchArea& tile,
                                         std::optional<Direction> direction);

// A fingertip on `device`'s screen, pixels: 44 CSS pixels of a 390 × 844 phone, scaled to the
// screen as the interface is.
float FingertipPixels(const engine::DeviceInfo& device);
