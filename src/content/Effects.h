// The game's particle effects: each one or more bursts (sparks, puffs, confetti) played together,
// built into an object whose Play plays them all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/media/ParticleEffect.h"

namespace effects {

// One burst of an effect: how it is emitted, where it sits and where its cone points (the cone's
// axis is the burst object's local +y, turned by `euler` degrees).
struct Burst {
  engine::ParticleEmitter emitter;
  engine::Vector3 position{0.0f};
  engine::Vector3 euler{0.0f};
};

// An effect object named `name`, at `position` under `parent` (the scene root when null), with one
// child per burst; playing or stopping the object's effect plays or stops them all.
engine::ParticleEffect* Make(engine::World& world, const std::string& name, const std::vector<Burst>& bursts,
                               engine::Transform* parent = nullptr, engine::Vector3 position = {0, 0, 0});

// Blue and white sparks springing from the top of a grown stack.
std::vector<Burst> Stack();
// A puff of exhaust as the car sets off toward the suitcase (the car's rear, looking back).
std::vector<Burst> Move();
// Dust kicked up at the four wheels as the car brakes (places relative to the car's body).
std::vector<Burst> Stop();
// A ring of dust and stars from the load bed as the suitcase lands in it.
std::vector<Burst> Put();
// The star burst over the suitcase at closing tap `strength` (1 … 3), bigger at each.
std::vector<Burst> Close(int strength);
// Exhaust and speed sparkles as the car drives off (the car's rear, looking back).
std::vector<Burst> Start();
// Sparkles all round and a little confetti as the gift popup's item appears (small: the gift
// camera looks at it from close by).
std::vector<Burst> GiftOpen();

}  // namespace effects
