// The game's content: every asset the resource catalogue names, registered under its resource
// path. Until the renderer and the model builders exist the assets are
// plain: templates build the named object trees the game expects of them, atlases know every
// sprite by name and native size, and clips are silent, of plausible lengths.
#pragma once

#include "platform/core/Resources.h"

// Registers every asset of the game in `resources`, replacing any already there.
void RegisterContent(platform::Resources& resources);
