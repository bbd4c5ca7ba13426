/*
 * Carries components through wake, enable, start, update, disable and destroy, and frees them
 * later than it destroys them. Attaching, activity changes and re-parenting lead to WakeIfReady
 * and RefreshComponent, which call hooks when the flags no longer match the state last reported.
 * Newly live components wait in a queue for RunStarts before RunUpdates steps them. Destruction
 * runs its hooks and marks things dead at once, but their memory stays until FreeDestroyed, so raw
 * pointers held by lists and loops remain valid while hooks run. Hooks can re-enter this code, so
 * the flags that guard a hook are set before it is called.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Lists a parent before its children, which is the order the destruction hooks then follow.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) CollectSubtree(transform.GetChild(i)->gameObject(), out);
}

template <class T>
void EraseDead(std::vector<T*>& list) {
  std::erase_if(list, [](const T* item) { return !item->IsAlive(); });
}

}  // namespace

World::~World() {
  // The loop needs the copy that RootObjects returns, because destroying a root removes it from
  // roots_.
  for (GameObject* root : RootObjects()) DestroyImmediate(root);
  FreeDestroyed();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  // Listed as a root even when a parent is given, since Reparent first detaches the object from
  // its current place. SetParent then gets false so that the fresh local values stay and the
  // object sits at its parent's origin.
  roots_.push_back(object);
  if (parent != nullptr) object->transform().SetParent(parent, false);
  return object;
}

Component* World::Attach(GameObject& owner, std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = &owner;
  owner.components_.push_back(std::move(component));
  // Listed before waking, so that OnWake can already find the component through FindFirst.
  components_.push_back(raw);
  WakeIfReady(*raw);
  return raw;
}

void World::WakeIfReady(Component& component) {
  if (component.woken_ || !component.IsAlive() || component.destroying_) return;
  // A component on an inactive object is neither woken nor queued; RefreshActivity comes back here
  // when the object becomes active.
  if (!component.gameObject().activeInHierarchy()) return;
  if (batchDepth_ > 0) {
    if (!component.wakeQueued_) {
      component.wakeQueued_ = true;
      wakeQueue_.push_back(&component);
    }
    return;
  }
  component.wakeQueued_ = false;
  // Set before OnWake so that an activity change inside the hook does not wake it twice. The
  // refresh afterwards takes in whatever the hook disabled or destroyed.
  component.woken_ = true;
  component.OnWake();
  RefreshComponent(component);
}

void World::RefreshComponent(Component& component) {
  const GameObject& owner = component.gameObject();
  const bool shouldBeLive = component.IsAlive() && !component.destroying_ && component.woken_ &&
                            component.enabled_ && owner.activeInHierarchy() && !owner.beingDestroyed_;
  // live_ is the state last reported, so a component that is disabled and then loses its object
  // gets one OnDisable, not two.
  if (shouldBeLive == component.live_) return;
  component.live_ = shouldBeLive;
  if (shouldBeLive) {
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      startQueue_.push_back(&component);
    }
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void World::RefreshActivity(GameObject& object) {
  const Transform* parent = object.transform().parent();
  const bool active = object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  // Descendants depend on this object through this value alone, so an unchanged one ends the walk.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  // Hooks may add components or change the hierarchy: walk by index and re-check each child.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (active) WakeIfReady(component);
    RefreshComponent(component);
  }
  // A copy, because hooks may move children. One that has left was refreshed by its own Reparent.
  const std::vector<Transform*> children = object.transform().children_;
  for (Transform* child : children) {
    if (child->parent() == &object.transform()) RefreshActivity(child->gameObject());
  }
}

void World::Detach(GameObject& object) {
  Transform& transform = object.transform();
  if (transform.parent_ != nullptr) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
  } else {
    std::erase(roots_, &object);
  }
}

void World::Reparent(GameObject& object, Transform* newParent) {
  Detach(object);
  if (newParent != nullptr) {
    object.transform().parent_ = newParent;
    newParent->children_.push_back(&object.transform());
  } else {
    roots_.push_back(&object);
  }
  RefreshActivity(object);
}

void World::Destroy(GameObject* object) {
  if (object != nullptr && object->IsAlive()) objectsToDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (component != nullptr && component->IsAlive()) componentsToDestroy_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (object == nullptr || !object->IsAlive() || object->beingDestroyed_) return;
  std::vector<GameObject*> doomed;
  CollectSubtree(*object, doomed);
  // The whole subtree is marked before a hook runs: RefreshComponent then takes every component
  // out of play, SetParent refuses these objects as parents, and a hook that destroys one of them
  // again returns at once.
  for (GameObject* each : doomed) each->beingDestroyed_ = true;
  // First every component leaves the game (OnDisable), then each learns it is destroyed.
  for (GameObject* each : doomed) {
    for (std::size_t i = 0; i < each->components_.size(); ++i) RefreshComponent(*each->components_[i]);
  }
  for (GameObject* each : doomed) {
    for (std::size_t i = 0; i < each->components_.size(); ++i) {
      Component& component = *each->components_[i];
      if (!component.IsAlive() || component.destroying_) continue;
      component.destroying_ = true;
      if (component.woken_) component.OnDestroy();
      component.MarkDestroyed();
    }
  }
  // Unlinks just the top object; links inside the subtree stay for the last loop to follow.
  Detach(*object);
  for (GameObject* each : doomed) each->MarkDestroyed();
  hasDead_ = true;
  // Children attached by the hooks above go with their parent too.
  for (GameObject* each : doomed) {
    const std::vector<Transform*> children = each->transform().children_;
    for (Transform* child : children) DestroyImmediate(&child->gameObject());
  }
}

void World::DestroyImmediate(Component* component) {
  if (component == nullptr || !component->IsAlive() || component->destroying_) return;
  component->destroying_ = true;
  RefreshComponent(*component);
  if (component->woken_) component->OnDestroy();
  component->MarkDestroyed();
  hasDead_ = true;
}

void World::KeepAcrossScenes(GameObject* object) {
  if (object == nullptr || !object->IsAlive()) return;
  // The flag goes on the root because DestroySceneObjects looks at roots alone.
  object->transform().root()->gameObject().keptAcrossScenes_ = true;
}

std::vector<GameObject*> World::RootObjects() const { return roots_; }

void World::DestroySceneObjects() {
  for (GameObject* root : RootObjects()) {
    if (!root->keptAcrossScenes()) DestroyImmediate(root);
  }
}

World::BuildBatch::BuildBatch(World& world) : world_(world) { ++world_.batchDepth_; }

World::BuildBatch::~BuildBatch() {
  // The depth counts nested batches: closing an inner one takes it from 2 to 1 and wakes nothing.
  // At 0, WakeIfReady wakes components instead of queueing them again.
  if (--world_.batchDepth_ == 0) world_.CloseBatch();
}

void World::CloseBatch() {
  while (!wakeQueue_.empty()) {
    const std::vector<Component*> queue = std::move(wakeQueue_);
    wakeQueue_.clear();
    for (Component* component : queue) {
      component->wakeQueued_ = false;
      WakeIfReady(*component);
    }
  }
}

void World::RunStarts() {
  // Loops because a start may make components, which also start before their first update.
  while (!startQueue_.empty()) {
    const std::vector<Component*> queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* component : queue) {
      component->startQueued_ = false;
      // One disabled meanwhile is queued again when it is enabled.
      if (!component->IsAlive() || component->started_ || !component->live_) continue;
      component->started_ = true;
      component->OnStart();
    }
  }
}

void World::RunUpdates() {
  // By index: updates may add components, which step from the next frame on.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    // Checked at each turn, so a component disabled by an earlier update is skipped in the same
    // frame.
    if (component->IsAlive() && component->started_ && component->live_) component->OnUpdate();
  }
}

void World::FinishFrame() {
  // Destruction hooks may queue more destructions; they all happen in this frame.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    const std::vector<Ref<Component>> components = std::move(componentsToDestroy_);
    const std::vector<Ref<GameObject>> objects = std::move(objectsToDestroy_);
    componentsToDestroy_.clear();
    objectsToDestroy_.clear();
    // A target that died after it was queued reads as null from its Ref and is passed over, which
    // also covers repeated requests.
    for (const Ref<Component>& component : components) DestroyImmediate(component.Get());
    for (const Ref<GameObject>& object : objects) DestroyImmediate(object.Get());
  }
  FreeDestroyed();
}

void World::FreeDestroyed() {
  if (!hasDead_) return;
  hasDead_ = false;
  // The raw lists are purged first because EraseDead asks each component whether it is alive; once
  // the owners below are freed, those pointers would dangle.
  EraseDead(components_);
  EraseDead(startQueue_);
  EraseDead(wakeQueue_);
  for (const auto& object : objects_) {
    std::erase_if(object->components_, [](const auto& component) { return !component->IsAlive(); });
  }
  std::erase_if(objects_, [](const auto& object) { return !object->IsAlive(); });
}

}  // namespace engine
