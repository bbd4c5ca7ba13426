// When the running engine next needs a frame: at once while something moves by the frame clock,
// later when only a delayed call waits, never while the scene is still. Windowed backends draw only
// when something changes and sleep in their event wait otherwise, so a board at rest costs nothing.
#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Real seconds until `engine` next needs a frame, input aside: 0 while a tween runs, a clip or a
// particle effect plays, an object marked MovesEveryFrame is live, a scene loads on its own,
// components made since the last frame wait to start or objects destroyed since wait to go; else
// the time until the earliest delayed call (its scaled time over the time scale); else infinity.
double SecondsUntilNextFrame(Engine& engine);

// Whether what moves wants every frame at the full pace, whatever little it changes on the screen:
// an object marked MovesEveryFrame is live (a per-frame step, such as the loading scene's routine,
// counts frames) or a scene loads. Tweens and clips keep to the clock at any pace.
bool NeedsEveryFrame(Engine& engine);

}  // namespace engine
