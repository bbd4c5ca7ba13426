// When the running engine next needs a frame: at once while something moves by the frame clock,
// later when only a delayed call waits, never while the scene is still. Windowed backends draw only
// when something changes and sleep in their event wait otherwise, so a board at rest costs nothing.
#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Real seconds until `engine` next needs a frame, input aside: 0 while a tween runs, a clip or a
// particle effect plays, a scene loads on its own or the last frame asked for the next; else the time until the earliest delayed call
// (its scaled time over the time scale); else infinity.
double SecondsUntilNextFrame(Engine& engine);

}  // namespace engine
