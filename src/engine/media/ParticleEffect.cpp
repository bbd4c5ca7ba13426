// Emitting bursts and working out where their particles are at the current game time.
#include "engine/media/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

double Now() { return Engine::Current().time().time(); }

// Runs `visit` on the effect of `node` and of every object below it.
void ForEachEffect(Transform& node, const std::function<void(ParticleEffect&)>& visit) {
  if (auto* effect = node.gameObject().GetComponent<ParticleEffect>()) visit(*effect);
  for (int i = 0; i < node.childCount(); ++i) ForEachEffect(*node.GetChild(i), visit);
}

// Particles draw from a generator of their own, so that the sparks an effect throws never change
// what the game's own draws (item types, rewards) come out as under a seed. Each engine starts it
// afresh.
struct EffectDraws final : EngineService {
  std::minstd_rand generator;
};

float EffectDraw(float minInclusive, float maxInclusive) {
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine::Current().Service<EffectDraws>().generator);
}

// A unit direction within `spreadDegrees` of +y, spread evenly over that cap of the sphere.
Vector3 DirectionInCone(float spreadDegrees) {
  const float cosLimit = std::cos(glm::radians(glm::clamp(spreadDegrees, 0.0f, 180.0f)));
  const float cosTheta = EffectDraw(cosLimit, 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = glm::radians(EffectDraw(0.0f, 360.0f));
  return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

void ParticleEffect::Play(float share) {
  const float kept = glm::clamp(share, 0.0f, 1.0f);
  ForEachEffect(transform(), [kept](ParticleEffect& effect) {
    const int count = static_cast<int>(std::ceil(static_cast<float>(effect.emitter_.burstCount) * kept));
    if (effect.isActiveAndEnabled()) effect.EmitBurst(count);
  });
}

void ParticleEffect::Stop() {
  ForEachEffect(transform(), [](ParticleEffect& effect) { effect.emitted_.clear(); });
}

bool ParticleEffect::isPlaying() const {
  const double now = Now();
  bool playing = false;
  ForEachEffect(transform(), [&](ParticleEffect& effect) { playing = playing || effect.HasLiveParticles(now); });
  return playing;
}

void ParticleEffect::EmitBurst(int count) {
  const double now = Now();
  std::erase_if(emitted_, [&](const Emitted& particle) {
    return Age(particle, now) >= emitter_.lifetime - DelayedCalls::kTolerance;
  });
  const Vector3 origin = transform().position();
  const Quaternion rotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    const float speed = EffectDraw(emitter_.minSpeed, emitter_.maxSpeed);
    emitted_.push_back({origin, rotation * DirectionInCone(emitter_.spreadAngle) * speed, now});
  }
}

bool ParticleEffect::HasLiveParticles(double now) const {
  for (const Emitted& particle : emitted_) {
    if (Age(particle, now) < emitter_.lifetime - DelayedCalls::kTolerance) return true;
  }
  return false;
}

std::vector<Particle> ParticleEffect::particles(float unitScale) const {
  const double now = Now();
  std::vector<Particle> live;
  for (const Emitted& particle : emitted_) {
    const double age = Age(particle, now);
    if (age >= emitter_.lifetime - DelayedCalls::kTolerance) continue;
    const auto t = static_cast<float>(age);
    const Vector3 fall(0.0f, -emitter_.gravity, 0.0f);
    Particle state;
    state.age = t;
    state.position = particle.origin + (particle.velocity * t + fall * (0.5f * t * t)) * unitScale;
    state.velocity = (particle.velocity + fall * t) * unitScale;
    state.size = emitter_.size * unitScale;
    state.color = Lerp(emitter_.startColor, emitter_.endColor, emitter_.lifetime > 0.0f ? t / emitter_.lifetime : 1.0f);
    live.push_back(state);
  }
  return live;
}

void ParticleEffect::OnDisable() {
  emitted_.clear();
  Renderer::OnDisable();
}

}  // namespace engine
