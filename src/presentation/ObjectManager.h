// The game's object pools: one per item type, one for suitcase boxes and one for stack effects, so
// the furniture of a level is reused level after level instead of being made from templates each
// time. Refilled at each start of the game scene; the previous scene's objects die with it. There
// is one per engine, made on first use and ended with it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "presentation/SimplePool.h"

// The make and destroy pair for the items of one type.
class CubeFunc {
 public:
  explicit CubeFunc(int type) : index(type) {}

  std::optional<engine::Ref<engine::GameObject>> createFunc(const void* data) const;
  void destroyFunc(const engine::Ref<engine::GameObject>& cube) const;

  int index;
};

class ObjectManager final : public engine::EngineService {
 public:
  using ObjectPool = SimplePool<engine::Ref<engine::GameObject>>;
  using EffectPool = SimplePool<engine::Ref<engine::ParticleEffect>>;

  // The running engine's.
  static ObjectManager& Instance();

  // Builds empty pools with their caps: 10 stack effects, 5 items of each type, 5 boxes.
  void Init();

  EffectPool stackEffectPool;
  std::vector<ObjectPool> cubePools;
  ObjectPool boxPool;

 private:
  static std::optional<engine::Ref<engine::ParticleEffect>> createStackEffect(const void* data);
  static void destroyStackEffect(const engine::Ref<engine::ParticleEffect>& effect);
  static std::optional<engine::Ref<engine::GameObject>> createBox(const void* data);
  static void destroyBox(const engine::Ref<engine::GameObject>& box);
};
