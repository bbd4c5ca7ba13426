/*
 * Describes particle effects as lists of bursts and builds them into objects. The recipe functions
 * only fill in values, through shared helpers that set speeds, fall and fading, and touch no
 * world. Make turns such a list into one silent parent effect with a child emitter for each burst,
 * and returns the parent, through which the whole effect is played and stopped.
 */
#include "content/Effects.h"

#include "engine/core/GameObject.h"

namespace effects {

namespace {

using engine::Color;
using engine::ParticleEmitter;
using engine::Vector3;

// Keeps the hue and drops only the alpha, so a particle fading toward it does not darken on the
// way.
Color Faded(Color color) { return {color.r, color.g, color.b, 0.0f}; }

// An emitter of `count` particles of `color` fading out over `lifetime`, `size` across, at speeds
// in [slow, fast] within `spread` degrees of its axis, falling by `gravity`.
ParticleEmitter Emitter(int count, float lifetime, float slow, float fast, float spread, float gravity, float size,
                        Color color, Color end) {
  ParticleEmitter emitter;
  emitter.burstCount = count;
  emitter.lifetime = lifetime;
  emitter.minSpeed = slow;
  emitter.maxSpeed = fast;
  emitter.spreadAngle = spread;
  emitter.gravity = gravity;
  emitter.size = size;
  emitter.startColor = color;
  emitter.endColor = end;
  return emitter;
}

ParticleEmitter Sparks(int count, float lifetime, float slow, float fast, float spread, float gravity, float size,
                       Color color) {
  return Emitter(count, lifetime, slow, fast, spread, gravity, size, color, Faded(color));
}

// Soft dust: pale, slow, growing paler as it fades.
ParticleEmitter Dust(int count, float speed, float spread, float size) {
  // The negative gravity makes the dust drift upward. The slowest grains leave at 0.4 of `speed`:
  // 1.2 gives 0.48 to 1.2.
  constexpr Color kDust{0.93f, 0.9f, 0.84f, 0.85f};
  return Emitter(count, 0.6f, speed * 0.4f, speed, spread, -0.4f, size, kDust, Faded(engine::kWhite));
}

constexpr Color kGold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color kWhiteSpark{1.0f, 1.0f, 0.96f, 1.0f};
constexpr Color kPink{1.0f, 0.45f, 0.6f, 1.0f};
constexpr Color kSky{0.4f, 0.78f, 1.0f, 1.0f};
constexpr Color kMint{0.45f, 0.92f, 0.7f, 1.0f};
constexpr Color kSmoke{0.72f, 0.72f, 0.76f, 0.8f};

// Confetti of every colour, thrown up wide and falling.
std::vector<Burst> Confetti(int each, float speed, float size) {
  // `each` counts per colour, so 8 makes 32 flecks. Gravity grows with the speed, which keeps the
  // timing the same at any speed: a fleck thrown straight up at full speed turns after 1 / 1.1,
  // about 0.9 s, and falls for the rest of its 1.2 s.
  std::vector<Burst> bursts;
  for (const Color color : {kGold, kPink, kSky, kMint}) {
    bursts.push_back({Sparks(each, 1.2f, speed * 0.5f, speed, 60.0f, speed * 1.1f, size, color)});
  }
  return bursts;
}

}  // namespace

engine::ParticleEffect* Make(engine::World& world, const std::string& name, const std::vector<Burst>& bursts,
                               engine::Transform* parent, Vector3 position) {
  engine::GameObject* object = world.CreateObject(name, parent);
  object->transform().SetLocalPosition(position);
  // The object's own effect emits nothing: it plays and stops its bursts below it as one.
  ParticleEmitter none;
  none.burstCount = 0;
  auto* effect = object->AddComponent<engine::ParticleEffect>(none);
  for (const Burst& burst : bursts) {
    // Place and turn are local to the parent, so moving or turning the parent carries every burst
    // along.
    engine::GameObject* part = world.CreateObject(name + "Burst", &object->transform());
    part->transform().SetLocalPosition(burst.position);
    part->transform().SetLocalEulerAngles(burst.euler);
    part->AddComponent<engine::ParticleEffect>(burst.emitter);
  }
  return effect;
}

std::vector<Burst> Stack() {
  return {{Sparks(24, 0.5f, 1.4f, 2.8f, 60.0f, 3.0f, 0.12f, kSky)},
          {Sparks(12, 0.45f, 2.0f, 3.4f, 40.0f, 2.0f, 0.08f, kWhiteSpark)},
          {Sparks(10, 0.35f, 0.8f, 1.4f, 90.0f, 0.0f, 0.18f, {0.6f, 0.9f, 1.0f, 0.7f})}};
}

std::vector<Burst> Move() {
  return {{Emitter(8, 0.7f, 0.3f, 0.8f, 30.0f, -0.6f, 0.2f, kSmoke, Faded(engine::kWhite))}};
}

std::vector<Burst> Stop() {
  std::vector<Burst> bursts;
  // Four puffs of 7 grains, one at each corner of a rectangle centred on z = 0.42, not on the
  // origin. The tilt about z is mirrored between the left and right pairs.
  for (const float x : {-0.62f, 0.62f}) {
    for (const float z : {-0.36f, 1.2f}) {
      bursts.push_back({Dust(7, 1.2f, 55.0f, 0.22f), {x, 0.05f, z}, {-50.0f, 0.0f, x > 0 ? -25.0f : 25.0f}});
    }
  }
  return bursts;
}

std::vector<Burst> Put() {
  return {{Dust(16, 1.6f, 88.0f, 0.2f)},
          {Sparks(12, 0.5f, 1.5f, 2.6f, 50.0f, 4.0f, 0.08f, kGold), {0.0f, 0.2f, 0.0f}}};
}

std::vector<Burst> Close(int strength) {
  // Strengths 1, 2 and 3 give scales of 1, 1.35 and 1.7. Counts are cut to whole numbers, so the
  // gold sparks go 12, 16, 20; lifetimes and sizes stay fixed.
  const float scale = 1.0f + 0.35f * static_cast<float>(strength - 1);
  std::vector<Burst> bursts{
      {Sparks(static_cast<int>(12.0f * scale), 0.45f, 1.6f * scale, 2.8f * scale, 80.0f, 2.5f, 0.1f, kGold)},
      {Sparks(static_cast<int>(8.0f * scale), 0.35f, 2.0f * scale, 3.2f * scale, 60.0f, 1.5f, 0.06f, kWhiteSpark)}};
  // From strength 3 on, the same 32 flecks of confetti join in; beyond that only the sparks keep
  // growing.
  if (strength >= 3) {
    for (Burst& burst : Confetti(8, 3.2f, 0.08f)) bursts.push_back(burst);
  }
  return bursts;
}

std::vector<Burst> Start() {
  return {{Emitter(12, 0.8f, 0.4f, 1.2f, 35.0f, -0.8f, 0.24f, kSmoke, Faded(engine::kWhite))},
          {Sparks(10, 0.5f, 1.5f, 3.0f, 70.0f, 0.0f, 0.07f, kWhiteSpark), {0.0f, 0.3f, 0.0f}}};
}

std::vector<Burst> GiftOpen() {
  // A spread of 180 degrees throws these sparks every way; the white ones do not fall, the gold
  // ones sink slowly.
  std::vector<Burst> bursts{{Sparks(18, 0.7f, 0.8f, 1.6f, 180.0f, 0.0f, 0.05f, kWhiteSpark)},
                            {Sparks(14, 0.8f, 0.6f, 1.3f, 180.0f, 0.4f, 0.07f, kGold)}};
  for (Burst& burst : Confetti(6, 1.6f, 0.05f)) bursts.push_back(burst);
  return bursts;
}

}  // namespace effects
