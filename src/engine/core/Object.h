// Base of everything the scene owns and others may refer to weakly: game objects and components.
// The world owns every object; others hold Ref<T>, which reads as empty once the object is destroyed.
#pragma once

#include <memory>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False once the object has been destroyed (its memory may live on until the end of the frame).
  bool IsAlive() const { return *alive_; }

  // Shared with every Ref to this object; turns false on destruction.
  const std::shared_ptr<const bool>& aliveFlag() const { return aliveReadOnly_; }

 protected:
  Object();
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> aliveReadOnly_;
};

}  // namespace engine

namespace engine {

// What Ref<T> watches for a target derived from Object.
inline const std::shared_ptr<const bool>& AliveFlagOf(const Object& object) { return object.aliveFlag(); }

}  // namespace engine
