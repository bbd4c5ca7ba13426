// Filling the pools and making and destroying what they hold.
#include "presentation/ObjectManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "presentation/ResourceManager.h"

namespace {

// A fresh instance of `asset` as a root object; nothing when the template is missing.
std::optional<engine::Ref<engine::GameObject>> Make(const ResourceManager::TemplateRef& asset) {
  engine::GameObject* made = engine::Instantiate(asset);
  if (made == nullptr) return std::nullopt;
  return engine::Ref<engine::GameObject>(made);
}

// Accepts null, so the destroy callbacks can pass on what a reference's Get yields without testing
// it.
void DestroyObject(engine::GameObject* object) {
  if (object != nullptr) engine::Engine::Current().world().Destroy(object);
}

}  // namespace

// Checks the type against the catalogue as it is at the time of the call, not as it was at Init,
// and makes nothing for an index outside it. The pool's argument is ignored.
std::optional<engine::Ref<engine::GameObject>> CubeFunc::createFunc(const void*) const {
  const auto& cubes = ResourceManager::Instance().cubes;
  if (index < 0 || static_cast<std::size_t>(index) >= cubes.size()) return std::nullopt;
  return Make(cubes[static_cast<std::size_t>(index)]);
}

void CubeFunc::destroyFunc(const engine::Ref<engine::GameObject>& cube) const { DestroyObject(cube.Get()); }

ObjectManager& ObjectManager::Instance() { return engine::Engine::Current().Service<ObjectManager>(); }

// The catalogue must be loaded first: the number of item pools is taken from its `cubes` here, so
// an empty one gives no item pools. Reset forgets held objects without destroying them, so this
// must not be used to clear a scene still in play.
void ObjectManager::Init() {
  stackEffectPool.Reset(createStackEffect, destroyStackEffect, 10);
  cubePools = std::vector<ObjectPool>(ResourceManager::Instance().cubes.size());
  for (std::size_t type = 0; type < cubePools.size(); ++type) {
    // Both callbacks capture `func` by value, because it ends with this pass of the loop while the
    // pool keeps them for later calls.
    const CubeFunc func(static_cast<int>(type));
    cubePools[type].Reset([func](const void* data) { return func.createFunc(data); },
                          [func](const engine::Ref<engine::GameObject>& cube) { func.destroyFunc(cube); }, 5);
  }
  boxPool.Reset(createBox, destroyBox, 5);
}

std::optional<engine::Ref<engine::ParticleEffect>> ObjectManager::createStackEffect(const void*) {
  const std::optional<engine::Ref<engine::GameObject>> made = Make(ResourceManager::Instance().stackEffect);
  if (!made) return std::nullopt;
  auto* effect = made->Get()->GetComponent<engine::ParticleEffect>();
  // The pool hands out the effect component, so an instance without one is of no use to it; it is
  // destroyed here because nothing else would hold it.
  if (effect == nullptr) {
    DestroyObject(made->Get());
    return std::nullopt;
  }
  return engine::Ref<engine::ParticleEffect>(effect);
}

void ObjectManager::destroyStackEffect(const engine::Ref<engine::ParticleEffect>& effect) {
  // The pool holds only the component, but the whole object carrying it has to go.
  if (engine::ParticleEffect* live = effect.Get()) DestroyObject(&live->gameObject());
}

std::optional<engine::Ref<engine::GameObject>> ObjectManager::createBox(const void*) {
  return Make(ResourceManager::Instance().shelf);
}

void ObjectManager::destroyBox(const engine::Ref<engine::GameObject>& box) { DestroyObject(box.Get()); }
