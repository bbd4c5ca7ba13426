// The running engine: the world of objects, scenes, time, delayed calls, resources and what is known
// of the device, advanced one frame at a time by an application backend (headless, desktop, web).
// Exactly one engine runs at a time; game code reaches it through Engine::Current().
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// A part of the engine made on first use by Engine::Service<T>() and ended after the world's
// objects: registries and other helpers that need no step of their own.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// An engine service that is also stepped once a frame in its phase: input before the per-frame
// steps, animation after them (tweens), late after the delayed calls (what follows objects that the
// frame moved), in the order the services were made.
class FrameService : public EngineService {
 public:
  enum class Phase { Input, Animation, Late };
  virtual Phase phase() const = 0;
  virtual void Step(const Time& time) = 0;
};

namespace detail {

// One object per service type, whose address names the type: a lookup compares addresses rather
// than type names, as game code asks for its services (GameData::Instance(), …) many times a frame.
template <class T>
inline constexpr char kServiceKey = 0;

}  // namespace detail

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

  // The engine's one T (an EngineService with a default constructor), made on first use.
  template <class T>
  T& Service() {
    static_assert(std::is_base_of_v<EngineService, T>, "Engine::Service needs an EngineService type");
    for (const auto& [key, service] : services_) {
      if (key == &detail::kServiceKey<T>) return static_cast<T&>(*service);
    }
    auto& made = services_.emplace_back(&detail::kServiceKey<T>, std::make_unique<T>());
    T& service = static_cast<T&>(*made.second);
    if constexpr (std::is_base_of_v<FrameService, T>) frameServices_.push_back(&service);
    return service;
  }

  // One frame of `unscaledSeconds`: pending starts, input services, pending starts again (of what
  // input handlers made), per-frame steps, animation services, delayed calls, late services, then
  // the end of the frame (destructions, scene loads). The backend draws afterwards.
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
  // Ended after the objects (the destructor destroys those first), which they refer to weakly.
  std::vector<std::pair<const char*, std::unique_ptr<EngineService>>> services_;
  std::vector<FrameService*> frameServices_;  // those of services_ that step, in the order made

  void StepServices(FrameService::Phase phase);
};

}  // namespace engine
