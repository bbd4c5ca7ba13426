/*
 * Activity changes and new components are passed on to the owning World, while a layer is only
 * checked and stored here.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  // An object no longer alive ignores the request.
  if (activeSelf_ == active || !IsAlive()) return;
  activeSelf_ = active;
  world_.RefreshActivity(*this);
}

void GameObject::SetLayer(int layer) {
  // Accepts 0 and 31; -1 or 32 is logged and changes nothing.
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " of \"" + name_ +
               "\" is outside 0 … 31; layer left at " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  return world_.Attach(*this, std::move(component));
}

}  // namespace engine
