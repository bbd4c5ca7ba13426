// Deciding whether motion is reduced: the run's request, the player's switch and the system's
// preference in that order, the switch turning it the other way as the player's choice, and the
// share of particles an effect throws.
#include "presentation/ReducedMotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/GameData.h"
#include "engine/app/HeadlessApp.h"
#include "engine/store/MemoryStore.h"

namespace {

class ReducedMotionTest : public testing::Test {
 protected:
  void SetUp() override {
    GameData::Instance().SetStore(store);
    GameData::Instance().Init();
  }

  // A new engine on the same store: a new run of the game, which has heard nothing yet.
  void Restart() {
    app.reset();
    app = std::make_unique<engine::HeadlessApp>();
    SetUp();
  }

  std::unique_ptr<engine::HeadlessApp> app = std::make_unique<engine::HeadlessApp>();
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
};

// GIVEN each mix of the run's request, the player's stored switch and the system's preference
// THEN motion is reduced when the run asks, else as the switch says once set, else as the system
// prefers.
TEST_F(ReducedMotionTest, GivenEachMix_ThenTheRunsRequestThenThePlayersSwitchThenTheSystemDecide) {
  struct Case {
    bool askedForThisRun;
    std::optional<bool> motionSwitch;
    bool systemPrefersReduced;
    bool reduced;
  };
  const Case cases[] = {
      {false, std::nullopt, false, false}, {false, std::nullopt, true, true}, {false, true, true, false},
      {false, false, false, true},         {true, true, false, true},         {true, std::nullopt, false, true},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::Message() << "run " << tested.askedForThisRun << ", switch "
                                    << testing::PrintToString(tested.motionSwitch) << ", system "
                                    << tested.systemPrefersReduced);
    store = std::make_shared<engine::MemoryStore>();
    if (tested.motionSwitch) store->SetInt("motion_switch", *tested.motionSwitch ? 1 : 0);
    Restart();
    if (tested.askedForThisRun) ReducedMotion::AskForThisRun();
    ReducedMotion::SetSystemPreference(tested.systemPrefersReduced);
    EXPECT_EQ(ReducedMotion::IsOn(), tested.reduced);
  }
}

// GIVEN reduced motion from the system's preference, or asked for by the run WHEN the player
// turns the switch THEN motion is full and the switch stores it on, over either; a second turn
// reduces it again; and the next run, which the system no longer asks, keeps the player's choice.
TEST_F(ReducedMotionTest, GivenReducedMotionFromTheSystemOrTheRun_WhenTheSwitchTurns_ThenThePlayersChoiceWinsAndIsKept) {
  for (const bool fromTheRun : {false, true}) {
    SCOPED_TRACE(fromTheRun ? "asked for by the run" : "preferred by the system");
    store = std::make_shared<engine::MemoryStore>();
    Restart();
    if (fromTheRun) {
      ReducedMotion::AskForThisRun();
    } else {
      ReducedMotion::SetSystemPreference(true);
    }
    ASSERT_TRUE(ReducedMotion::IsOn());
    ReducedMotion::Toggle();
    EXPECT_FALSE(ReducedMotion::IsOn());
    EXPECT_EQ(store->GetInt("motion_switch", -1), 1);
    ReducedMotion::Toggle();
    EXPECT_TRUE(ReducedMotion::IsOn());
    EXPECT_EQ(store->GetInt("motion_switch", -1), 0);
    Restart();
    EXPECT_TRUE(ReducedMotion::IsOn());
  }
}

// GIVEN an effect of 9 particles a burst THEN it throws all 9 with full motion and 5 with reduced
// motion.
TEST_F(ReducedMotionTest, GivenAnEffect_WhenPlayedWithReducedMotion_ThenItThrowsHalfItsParticlesRoundedUp) {
  engine::ParticleEmitter nine;
  nine.burstCount = 9;
  auto* effect = app->engine().world().CreateObject("effect")->AddComponent<engine::ParticleEffect>(nine);
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    ReducedMotion::SetSystemPreference(reduced);
    effect->Stop();
    ReducedMotion::PlayEffect(*effect);
    EXPECT_EQ(effect->particles().size(), reduced ? 5u : 9u);
  }
}

}  // namespace
