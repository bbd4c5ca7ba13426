// The game's object pools: one per item type, one for suitcase boxes and one for stack effects, so
// the furniture of a level is reused level after level instead of being made from templates each
// time. Refilled at each start of the game scene; the previous scene's objects die with it.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "presentation/SimplePool.h"

// The make and destroy pair for the items of one type.
class CubeFunc {
 public:
  explicit CubeFunc(int type) : index(type) {}

  std::optional<platform::Ref<platform::GameObject>> createFunc(const void* data) const;
  void destroyFunc(const platform::Ref<platform::GameObject>& cube) const;

  int index;
};

class ObjectManager {
 public:
  using ObjectPool = SimplePool<platform::Ref<platform::GameObject>>;
  using EffectPool = SimplePool<platform::Ref<platform::ParticleEffect>>;

  static ObjectManager& Instance();

  // Builds empty pools with their caps: 10 stack effects, 5 items of each type, 5 boxes.
  void Init();

  EffectPool stackEffectPool;
  std::vector<ObjectPool> cubePools;
  ObjectPool boxPool;

 private:
  ObjectManager() = default;

  static std::optional<platform::Ref<platform::ParticleEffect>> createStackEffect(const void* data);
  static void destroyStackEffect(const platform::Ref<platform::ParticleEffect>& effect);
  static std::optional<platform::Ref<platform::GameObject>> createBox(const void* data);
  static void destroyBox(const platform::Ref<platform::GameObject>& box);
};
