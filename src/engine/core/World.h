// The live scene graph: owns every game object, runs the component lifecycle, defers destruction to
// the end of the frame, and answers "the first active component of type T". Objects marked to be
// kept across scenes survive World::DestroySceneObjects; everything else belongs to the loaded scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A new active object on layer 0, a root object or a child of `parent` at the identity placement.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // Destruction takes effect at the end of the frame; the object's children go with it. Destroying
  // something already destroyed or queued does nothing.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destruction at once: hooks run now and references read as empty on return.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // Marks the root of `object`'s hierarchy to survive scene loads.
  void KeepAcrossScenes(GameObject* object);

  // Every live root object, in creation order.
  std::vector<GameObject*> RootObjects() const;

  // The first component of type T whose object is active in the hierarchy, in creation order.
  template <class T>
  T* FindFirst() const;

  // While a build batch is open, new components do not wake; when the outermost batch closes,
  // every component made in it wakes (and is enabled) in creation order. Scenes and templates are
  // built inside a batch so that a tree is complete before any of its components wakes.
  class BuildBatch {
   public:
    explicit BuildBatch(World& world);
    ~BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

   private:
    World& world_;
  };

  // Frame phases, called by the engine's frame loop.
  void RunStarts();   // OnStart of every component due to start (also those made meanwhile)
  // Whether components wait for their OnStart, which the next frame runs (a scene just built).
  bool hasPendingStarts() const { return !startQueue_.empty(); }
  // Whether objects or components wait to be destroyed at the end of the next frame (what is drawn
  // or takes input changes then).
  bool hasPendingDestroys() const { return !objectsToDestroy_.empty() || !componentsToDestroy_.empty(); }
  void RunUpdates();  // OnUpdate of every started, active and enabled component
  void FinishFrame(); // queued destructions, then frees what was destroyed

  // Destroys at once every root object that is not kept across scenes (a scene unload).
  void DestroySceneObjects();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  Component* Attach(GameObject& owner, std::unique_ptr<Component> component);
  void WakeIfReady(Component& component);
  void RefreshComponent(Component& component);
  void RefreshActivity(GameObject& object);
  void Reparent(GameObject& object, Transform* newParent);
  void Detach(GameObject& object);
  void CloseBatch();
  void FreeDestroyed();

  std::vector<std::unique_ptr<GameObject>> objects_;  // every object, dead ones until freed
  std::vector<GameObject*> roots_;                     // live root objects, in creation order
  std::vector<Component*> components_;                 // every component, in creation order
  std::vector<Component*> wakeQueue_;                  // made in an open build batch
  std::vector<Component*> startQueue_;                 // enabled, not yet started
  std::vector<Ref<GameObject>> objectsToDestroy_;      // destroyed at the end of the frame
  std::vector<Ref<Component>> componentsToDestroy_;
  int batchDepth_ = 0;
  bool hasDead_ = false;
};

template <class T>
T* World::FindFirst() const {
  for (Component* component : components_) {
    if (!component->IsAlive() || !component->gameObject().activeInHierarchy()) continue;
    if (auto* match = dynamic_cast<T*>(component)) return match;
  }
  return nullptr;
}

}  // namespace engine
