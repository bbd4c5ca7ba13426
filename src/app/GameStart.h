// Starting the game on a running engine, as the scripted driver and the desktop program both do:
// the content and the game scene are registered, the player's progress and the host handed over,
// and the game scene loaded at once, before the first frame.
#pragma once

#include <memory>

#include "host/Host.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace flipcase {

// `host` may be empty (no host: every host request is skipped).
void StartGame(platform::Engine& engine, std::shared_ptr<platform::KeyValueStore> store, std::shared_ptr<Host> host);
// The same with the content already made into a registry of its own, which becomes the engine's
// (RegisterContent touches nothing else, so the desktop program makes it on another thread while
// its window opens).
void StartGame(platform::Engine& engine, platform::Resources content, std::shared_ptr<platform::KeyValueStore> store,
               std::shared_ptr<Host> host);

}  // namespace flipcase
