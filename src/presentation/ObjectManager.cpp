// Filling the pools and making and destroying what they hold.
#include "presentation/ObjectManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "presentation/ResourceManager.h"

namespace {

// A fresh instance of `asset` as a root object; nothing when the template is missing.
std::optional<platform::Ref<platform::GameObject>> Make(const ResourceManager::TemplateRef& asset) {
  platform::GameObject* made = platform::Instantiate(asset);
  if (made == nullptr) return std::nullopt;
  return platform::Ref<platform::GameObject>(made);
}

void DestroyObject(platform::GameObject* object) {
  if (object != nullptr) platform::Engine::Current().world().Destroy(object);
}

}  // namespace

std::optional<platform::Ref<platform::GameObject>> CubeFunc::createFunc(const void*) const {
  const auto& cubes = ResourceManager::Instance().cubes;
  if (index < 0 || static_cast<std::size_t>(index) >= cubes.size()) return std::nullopt;
  return Make(cubes[static_cast<std::size_t>(index)]);
}

void CubeFunc::destroyFunc(const platform::Ref<platform::GameObject>& cube) const { DestroyObject(cube.Get()); }

ObjectManager& ObjectManager::Instance() {
  static ObjectManager instance;
  return instance;
}

void ObjectManager::Init() {
  stackEffectPool.Reset(createStackEffect, destroyStackEffect, 10);
  cubePools = std::vector<ObjectPool>(ResourceManager::Instance().cubes.size());
  for (std::size_t type = 0; type < cubePools.size(); ++type) {
    const CubeFunc func(static_cast<int>(type));
    cubePools[type].Reset([func](const void* data) { return func.createFunc(data); },
                          [func](const platform::Ref<platform::GameObject>& cube) { func.destroyFunc(cube); }, 5);
  }
  boxPool.Reset(createBox, destroyBox, 5);
}

std::optional<platform::Ref<platform::ParticleEffect>> ObjectManager::createStackEffect(const void*) {
  const std::optional<platform::Ref<platform::GameObject>> made = Make(ResourceManager::Instance().stackEffect);
  if (!made) return std::nullopt;
  auto* effect = made->Get()->GetComponent<platform::ParticleEffect>();
  if (effect == nullptr) {
    DestroyObject(made->Get());
    return std::nullopt;
  }
  return platform::Ref<platform::ParticleEffect>(effect);
}

void ObjectManager::destroyStackEffect(const platform::Ref<platform::ParticleEffect>& effect) {
  if (platform::ParticleEffect* live = effect.Get()) DestroyObject(&live->gameObject());
}

std::optional<platform::Ref<platform::GameObject>> ObjectManager::createBox(const void*) {
  return Make(ResourceManager::Instance().shelf);
}

void ObjectManager::destroyBox(const platform::Ref<platform::GameObject>& box) { DestroyObject(box.Get()); }
