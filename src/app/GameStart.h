// Starting the game on a running engine, as the scripted driver and the desktop program both do:
// the content and the two scenes are registered, the player's progress and the host handed over,
// and the loading scene loaded at once, before the first frame. The content is made while the
// loading scene shows, and the loading bar follows how much of it is done; the game scene takes
// over once it is made and the bar is full.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "host/Host.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/KeyValueStore.h"

namespace flipcase {

// The content made on a thread of its own (RegisterContent touches nothing but the registry it is
// given), so that the desktop program's window opens and its loading scene moves meanwhile.
class BackgroundContent {
 public:
  BackgroundContent();  // starts making it
  ~BackgroundContent();

  // The share of the content's parts made so far, below 1 until all of it can be taken.
  float fractionDone() const;
  bool ready() const;
  // All of it, once ready.
  engine::Resources Take();

 private:
  std::atomic<int> partsDone_{0};
  int partCount_ = 0;
  std::future<engine::Resources> made_;
};

// Starts the game with its content made across the loading scene's frames, a part a frame.
// `host` may be empty (no host: every host request is skipped).
void StartGame(engine::Engine& engine, std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host);
// The same with the content made by `content`, which the loading scene waits for.
void StartGame(engine::Engine& engine, std::shared_ptr<BackgroundContent> content,
               std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host);

// Whether the game scene runs with its first level built.
bool GameHasStarted();
// Runs `frame` (one frame of the backend) until the game has started: false when it has not
// within a minute of 1/60 s frames, or `stopped` says the program is ending.
bool RunUntilGameStarts(const std::function<void()>& frame, const std::function<bool()>& stopped = {});

}  // namespace flipcase
