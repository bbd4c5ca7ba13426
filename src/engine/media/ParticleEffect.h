// A particle effect: each Play emits a burst of particles from the effect's position that fly out
// within a cone about its local +y, fall with gravity, change colour over their life and die when
// their lifetime has passed. Particles live in world space (they do not follow the effect once
// emitted) and age with the scaled game clock, so tests can read them frame by frame. Play, Stop
// and isPlaying take in the effects on the objects below too, as one effect. Drawn by the renderer
// as camera-facing quads, ordered among blended things by sortingOrder; an effect under an
// interface canvas is drawn by the interface instead, in its place among the elements, its lengths
// in design units.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/media/Renderer.h"

namespace engine {

// How a burst is made.
struct ParticleEmitter {
  int burstCount = 10;           // particles per Play
  float lifetime = 1.0f;         // seconds
  float minSpeed = 1.0f;         // world units per second, each particle's drawn in [min, max]
  float maxSpeed = 2.0f;
  float spreadAngle = 30.0f;     // degrees from the local +y; 180 sends particles every way
  float gravity = 0.0f;          // world units per second², toward −y
  float size = 0.1f;             // world units across
  Color startColor = kWhite;     // colour at birth, going linearly to endColor at death
  Color endColor = kClear;
};

// One live particle as it is now.
struct Particle {
  Vector3 position{0.0f};  // world units
  Vector3 velocity{0.0f};  // world units per second
  float age = 0.0f;        // seconds
  float size = 0.0f;
  Color color;
};

class ParticleEffect final : public Renderer {
 public:
  explicit ParticleEffect(ParticleEmitter emitter = {}) : emitter_(emitter) {}

  const ParticleEmitter& emitter() const { return emitter_; }
  void SetEmitter(const ParticleEmitter& emitter) { emitter_ = emitter; }

  // Emits a burst now from this effect and every live effect below it; particles of earlier bursts
  // live on. An effect that is not live (disabled or inactive) emits nothing. Each burst holds
  // `share` (0 … 1) of its emitter's burstCount, rounded up, so that a burst of any particles
  // keeps at least one.
  void Play(float share = 1.0f);
  // Ends this effect and those below it at once: every particle is gone.
  void Stop();
  // Whether a particle of this effect or of one below it is still alive.
  bool isPlaying() const;

  // This effect's own live particles, as they are at the current game time. The emitter's lengths
  // (speeds, gravity, size) are taken as `unitScale` world units each: 1 in the 3-D world, the
  // canvas's pixels per design unit on the interface.
  std::vector<Particle> particles(float unitScale = 1.0f) const;

 protected:
  void OnDisable() override;

 private:
  struct Emitted {
    Vector3 origin;    // world units
    Vector3 velocity;  // the emitter's lengths per second
    double birth;  // scaled game time, seconds
  };

  void EmitBurst(int count);
  bool HasLiveParticles(double now) const;
  double Age(const Emitted& particle, double now) const { return now - particle.birth; }

  ParticleEmitter emitter_;
  std::vector<Emitted> emitted_;
};

}  // namespace engine
