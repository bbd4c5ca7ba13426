// A behaviour attached to a game object. The world calls its hooks in this order: OnWake (once,
// when its object first becomes active in the scene), OnEnable (each time it becomes active and
// enabled), OnStart (once, before its first OnUpdate), OnUpdate (each frame), OnDisable, OnDestroy.
// When a scene or template is built, every new component wakes before any of them starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <map>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  // A disabled component keeps its state but gets no OnUpdate; OnEnable/OnDisable follow the flag.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Delayed calls by operation name: run the operation registered as `name` once `delaySeconds`
  // of scaled time have passed since the moment the running code stands for (Time::moment(): in a
  // tween's callback or a delayed call, when it logically ran; otherwise the frame's end). A call
  // is dropped if the component is destroyed first.
  void CallLater(std::string_view name, float delaySeconds);
  // Cancels every pending call of `name` on this component.
  void CancelCall(std::string_view name);
  bool IsCallPending(std::string_view name) const;

 protected:
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Makes `operation` callable later by `name` (see CallLater).
  void RegisterCall(std::string name, std::function<void()> operation);

 private:
  friend class World;
  friend class GameObject;
  friend class DelayedCalls;

  // Runs the operation registered under `name`; false when there is none.
  bool RunCall(std::string_view name);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool wakeQueued_ = false;  // waiting for the scene or template being built to be complete
  bool live_ = false;        // OnEnable delivered and not yet balanced by OnDisable
  bool startQueued_ = false;
  bool started_ = false;
  bool destroying_ = false;
  std::map<std::string, std::function<void()>, std::less<>> calls_;
};

}  // namespace engine
