// Deciding whether motion is reduced.
#include "presentation/ReducedMotion.h"

#include "data/GameData.h"

// Settles the setting afresh from its three sources on each call, so a change to one of them
// counts from the next question on.
ReducedMotion& ReducedMotion::Current() { return engine::Engine::Current().Service<ReducedMotion>(); }

bool ReducedMotion::IsOn() {
  const ReducedMotion& kept = Current();
  if (kept.askedForThisRun_) return true;
  if (const std::optional<bool> motion = GameData::Instance().getMotionSwitch()) return !*motion;
  return kept.systemPrefersReduced_;
}

void ReducedMotion::AskForThisRun() { Current().askedForThisRun_ = true; }

void ReducedMotion::SetSystemPreference(bool reduce) { Current().systemPrefersReduced_ = reduce; }

void ReducedMotion::Toggle() {
  // Read before the request is cleared, which could change the answer. The switch stores motion
  // on, so saving the old reduced state flips it: reduced (true) becomes motion on.
  const bool reducedNow = IsOn();
  Current().askedForThisRun_ = false;
  GameData::Instance().setMotionSwitch(reducedNow);
}

void ReducedMotion::PlayEffect(engine::ParticleEffect& effect) { effect.Play(IsOn() ? kParticleShare : 1.0f); }
