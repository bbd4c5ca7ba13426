// The running engine: the world of objects, scenes, time, delayed calls, resources and what is known
// of the device, advanced one frame at a time by an application backend (headless, desktop, web).
// Exactly one engine runs at a time; game code reaches it through Engine::Current().
#pragma once

#include "platform/core/DelayedCalls.h"
#include "platform/core/Device.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

class Engine {
 public:
  explicit Engine(DeviceInfo device = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; throws std::logic_error when none runs.
  static Engine& Current();
  static bool IsRunning();

  World& world() { return world_; }
  Scenes& scenes() { return scenes_; }
  Time& time() { return time_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Resources& resources() { return resources_; }
  DeviceInfo& device() { return device_; }

  // One frame of `unscaledSeconds`: pending starts, per-frame steps, delayed calls, then the end of
  // the frame (destructions, scene loads). The backend draws afterwards.
  void RunFrame(double unscaledSeconds);

  // The game asks the application to stop; the backend ends its loop after the frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  DeviceInfo device_;
  Time time_;
  Resources resources_;
  DelayedCalls delayedCalls_;
  World world_;
  Scenes scenes_{world_};
  bool quitRequested_ = false;
};

}  // namespace platform
