// Base of scene components that exist once in the loaded scene (the board controller, the screen
// manager, …). Instance() finds the first active one and caches it, looking again once the cached
// one has been destroyed (for example by a reload of the scene). It never creates one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class MonoSingleton : public Component {
 public:
  static T* Instance() {
    if (!instance_) instance_ = Engine::Current().world().FindFirst<T>();
    return instance_.Get();
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace engine
