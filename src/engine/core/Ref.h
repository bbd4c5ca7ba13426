// A weak reference to a game object, a component or a transform. It never dangles: once its target
// is destroyed it reads as empty, so every use checks it (`if (auto* t = ref.Get())`).
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a null reference
  Ref(T* target)          // NOLINT(google-explicit-constructor): refer to a live object
      : target_(target), alive_(target ? AliveFlagOf(*target) : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor): upcast
      : Ref(static_cast<T*>(other.Get())) {}

  // The target, or nullptr when there is none or it has been destroyed.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
