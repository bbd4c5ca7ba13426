// Particle bursts on the game clock: where their particles are, and how long the effect plays.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/media/ParticleEffect.h"

namespace engine {
namespace {

class ParticleEffectTest : public testing::Test {
 protected:
  // A burst of 5 particles living 0.5 s, flying straight out along the local +y at 2 units/s,
  // from white to clear; the effect is turned so that its +y is the world's +x.
  void SetUp() override {
    ParticleEmitter emitter;
    emitter.burstCount = 5;
    emitter.lifetime = 0.5f;
    emitter.minSpeed = emitter.maxSpeed = 2.0f;
    emitter.spreadAngle = 0.0f;
    GameObject* object = world.CreateObject("effect");
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    object->transform().SetEulerAngles({0.0f, 0.0f, -90.0f});
    effect = object->AddComponent<ParticleEffect>(emitter);
  }

  HeadlessApp app;
  World& world = app.engine().world();
  ParticleEffect* effect = nullptr;
};

// GIVEN the effect WHEN it plays THEN its particles fly out in world space and fade on the game
// clock, and once their 0.5 s have passed (frame 30) they are gone and the effect stops playing.
TEST_F(ParticleEffectTest, BurstLivesItsLifetimeThenTheEffectStopsPlaying) {
  effect->Play();
  EXPECT_EQ(effect->particles().size(), 5u);
  app.RunFrames(15);
  effect->transform().SetPosition({-10.0f, 0.0f, 0.0f});  // emitted particles do not follow
  const auto particles = effect->particles();
  ASSERT_EQ(particles.size(), 5u);
  EXPECT_NEAR(particles[0].position.x, 1.5f, 1e-4f);
  EXPECT_NEAR(particles[0].position.y, 2.0f, 1e-4f);
  EXPECT_NEAR(particles[0].color.a, 0.5f, 1e-4f);
  EXPECT_TRUE(effect->isPlaying());

  app.RunFrames(14);
  EXPECT_TRUE(effect->isPlaying());
  app.RunFrames(1);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(effect->particles().empty());
}

// GIVEN the effect with a longer-lived effect below it and a disabled one WHEN the parent plays
// THEN the live child bursts too and keeps the whole effect playing until its particles die; Stop
// ends both at once.
TEST_F(ParticleEffectTest, PlayStopAndIsPlayingTakeInTheEffectsBelow) {
  ParticleEmitter longer;
  longer.burstCount = 3;
  longer.lifetime = 1.0f;
  auto* child = world.CreateObject("child", &effect->transform())->AddComponent<ParticleEffect>(longer);
  auto* disabled = world.CreateObject("disabled", &effect->transform())->AddComponent<ParticleEffect>(longer);
  disabled->SetEnabled(false);

  effect->Play();
  EXPECT_EQ(child->particles().size(), 3u);
  EXPECT_TRUE(disabled->particles().empty());
  app.RunFrames(30);
  EXPECT_TRUE(effect->particles().empty());
  EXPECT_TRUE(effect->isPlaying());
  app.RunFrames(30);
  EXPECT_FALSE(effect->isPlaying());

  effect->Play();
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(child->particles().empty());
}

// GIVEN the effect of 5 particles and a child of 3 WHEN it plays a share of its bursts THEN each
// burst holds that share of its particles, rounded up, so a burst of any particles keeps one; a
// share outside 0 … 1 is held to it.
TEST_F(ParticleEffectTest, GivenAShareOfTheBursts_WhenPlayed_ThenEachBurstHoldsThatShareRoundedUp) {
  ParticleEmitter three;
  three.burstCount = 3;
  auto* child = world.CreateObject("child", &effect->transform())->AddComponent<ParticleEffect>(three);
  struct Case {
    float share;
    std::size_t own;
    std::size_t child;
  };
  const Case cases[] = {{1.0f, 5, 3}, {0.5f, 3, 2}, {0.1f, 1, 1}, {0.0f, 0, 0}, {2.0f, 5, 3}, {-1.0f, 0, 0}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.share);
    effect->Stop();
    effect->Play(tested.share);
    EXPECT_EQ(effect->particles().size(), tested.own);
    EXPECT_EQ(child->particles().size(), tested.child);
  }
}

// GIVEN a spread burst played in one engine WHEN a new engine plays the same burst THEN its sparks
// fly exactly as the first engine's did: each engine starts the effects' draws afresh.
TEST(ParticleDrawsTest, GivenABurstInOneEngine_WhenANewEngineBurstsTheSame_ThenItsSparksFlyTheSame) {
  const auto burst = [] {
    HeadlessApp app;
    ParticleEmitter emitter;
    emitter.burstCount = 4;
    emitter.spreadAngle = 60.0f;
    emitter.minSpeed = 1.0f;
    emitter.maxSpeed = 3.0f;
    auto* effect = app.engine().world().CreateObject("effect")->AddComponent<ParticleEffect>(emitter);
    effect->Play();
    app.RunFrames(10);
    std::vector<Vector3> positions;
    for (const auto& particle : effect->particles()) positions.push_back(particle.position);
    return positions;
  };
  const std::vector<Vector3> first = burst();
  ASSERT_EQ(first.size(), 4u);
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(burst(), first);
}

}  // namespace
}  // namespace engine
