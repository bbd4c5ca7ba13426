// A named node of the scene: an active flag, a render layer, a transform, children and components.
// The world owns every game object; make them with World::CreateObject (or a template) and end them
// with World::Destroy. Components are owned by their game object.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The object's own flag, and whether it and every ancestor are active. Components of an object
  // that is not active in the hierarchy neither wake, start nor step.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Render layer 0 … 31; cameras and ray queries select objects by layer.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  static constexpr int kLayerCount = 32;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Adds a component; it wakes at once when the object is active in the hierarchy (or when the
  // template or scene being built is complete).
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // The first live component of type T on this object, or nullptr.
  template <class T>
  T* GetComponent() const;

  // Every live component of type T on this object, in the order they were added.
  template <class T>
  std::vector<T*> GetComponents() const;

  // The first live component of type T on this object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const;

  // Whether this object (and so its children) survive scene loads; see World::KeepAcrossScenes.
  bool keptAcrossScenes() const { return keptAcrossScenes_; }

 private:
  friend class World;
  friend class Transform;

  Component* AttachComponent(std::unique_ptr<Component> component);
  bool IsBeingDestroyed() const { return beingDestroyed_; }

  World& world_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keptAcrossScenes_ = false;
  bool beingDestroyed_ = false;
  int layer_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (!component->IsAlive()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> matches;
  for (const auto& component : components_) {
    if (!component->IsAlive()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* node = &transform_; node != nullptr; node = node->parent()) {
    if (auto* match = node->gameObject().GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace engine
