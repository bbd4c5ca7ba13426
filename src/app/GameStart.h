// Starting the game on a running engine, as the scripted driver and the desktop program both do:
// the content and the game scene are registered, the player's progress and the host handed over,
// and the game scene loaded at once, before the first frame.
#pragma once

#include <memory>

#include "host/Host.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/KeyValueStore.h"

namespace flipcase {

// `host` may be empty (no host: every host request is skipped).
void StartGame(engine::Engine& engine, std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host);
// The same with the content already made into a registry of its own, which becomes the engine's
// (RegisterContent touches nothing else, so the desktop program makes it on another thread while
// its window opens).
void StartGame(engine::Engine& engine, engine::Resources content, std::shared_ptr<engine::KeyValueStore> store,
               std::shared_ptr<Host> host);

}  // namespace flipcase
