// The headless backend: an engine without window, graphics or sound, driven by a manual clock that
// advances in fixed steps of 1/60 s so that every run is exact and repeatable.
#pragma once

#include "engine/core/Engine.h"

namespace engine {

class HeadlessApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit HeadlessApp(DeviceInfo device = {}) : engine_(device) {}

  Engine& engine() { return engine_; }

  // Loads the first scene (build index 0 unless told otherwise) before any frame runs.
  void Start(int buildIndex = 0) { engine_.scenes().LoadNow(buildIndex); }

  void RunFrames(int frames);
  // Runs as many whole frames as it takes for `seconds` to pass (at least one when seconds > 0).
  void RunSeconds(double seconds) { RunFrames(FramesFor(seconds)); }
  // How many frames of kFrameSeconds that is; std::out_of_range beyond an int's count.
  static int FramesFor(double seconds);

 private:
  Engine engine_;
};

}  // namespace engine
