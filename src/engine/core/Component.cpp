/*
 * Passes changes of a component's enabled flag on to its world, and keeps a table of named
 * operations for the engine's delayed calls. CallLater queues only the name, so RunCall looks the
 * operation up when the call falls due, and registering that name again in the meantime changes
 * what runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already set here, so isActiveAndEnabled gives the new answer during the refresh;
  // without an owner, only the flag changes.
  if (owner_ != nullptr) owner_->world().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->activeInHierarchy(); }

void Component::RegisterCall(std::string name, std::function<void()> operation) {
  calls_.insert_or_assign(std::move(name), std::move(operation));
}

void Component::CallLater(std::string_view name, float delaySeconds) {
  // An unknown name is logged and nothing is queued.
  if (!calls_.contains(name)) {
    Log::Error("Component::CallLater: no operation named \"" + std::string(name) + "\" on \"" +
               (owner_ != nullptr ? owner_->name() : std::string("?")) + "\"; register it with RegisterCall first");
    return;
  }
  Engine& engine = Engine::Current();
  engine.delayedCalls().Schedule(*this, std::string(name), engine.time().moment() + delaySeconds);
}

void Component::CancelCall(std::string_view name) { Engine::Current().delayedCalls().Cancel(*this, name); }

bool Component::IsCallPending(std::string_view name) const {
  return Engine::Current().delayedCalls().IsPending(*this, name);
}

bool Component::RunCall(std::string_view name) {
  const auto found = calls_.find(name);
  if (found == calls_.end()) return false;
  // A copy: the operation may register calls and so change the table while it runs.
  const std::function<void()> operation = found->second;
  operation();
  return true;
}

}  // namespace engine
