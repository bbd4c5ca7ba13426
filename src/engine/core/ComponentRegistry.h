// The live components of one kind in the running engine. A component joins when it goes live
// (enabled, and its object active in the hierarchy) and leaves when it is disabled or destroyed, so
// ray queries, cameras and the renderer reach every collider, camera or renderer without walking
// the scene. The registry holds plain pointers: a component always leaves before it dies.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class ComponentRegistry final : public EngineService {
 public:
  // The running engine's registry of T.
  static ComponentRegistry& Current() { return Engine::Current().Service<ComponentRegistry>(); }

  // For OnEnable and OnDisable. Leaving is a no-op once no engine runs.
  static void Join(T& component) { Current().Add(component); }
  static void Leave(T& component) {
    if (Engine::IsRunning()) Current().Remove(component);
  }

  void Add(T& component) {
    if (std::find(items_.begin(), items_.end(), &component) == items_.end()) items_.push_back(&component);
  }
  void Remove(T& component) { std::erase(items_, &component); }

  // Every live component of kind T, in the order they went live.
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
