// Base of scene components that exist once in the loaded scene (the board controller, the screen
// manager, …). Instance() finds the first active one and caches it in the running engine, looking
// again once the cached one has been destroyed (for example by a reload of the scene). It never
// creates one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {

// The running engine's cached T of MonoSingleton<T>, so that it ends with that engine.
template <class T>
struct SingletonCache final : EngineService {
  Ref<T> instance;
};

}  // namespace detail

template <class T>
class MonoSingleton : public Component {
 public:
  static T* Instance() {
    Engine& engine = Engine::Current();
    Ref<T>& cached = engine.Service<detail::SingletonCache<T>>().instance;
    if (!cached) cached = engine.world().FindFirst<T>();
    return cached.Get();
  }
};

}  // namespace engine
