// Whether the game shows reduced motion, decided here and nowhere else. Three things say so, the
// first that speaks deciding: the command line's --reduced-motion (for this run, not saved), the
// player's motion switch on the settings screen (saved in progress, GameData), and, until the player
// has set that switch, what the system prefers (the browser's `prefers-reduced-motion: reduce`, at
// start and whenever it changes). With reduced motion the hands point still, the camera cuts
// instead of gliding, effects throw fewer particles and the endless decorative loops stand still;
// what the player can do and when stays the same. The run's request and the system's preference
// are the running engine's (this class is its engine service) and end with it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/media/ParticleEffect.h"

class ReducedMotion final : public engine::EngineService {
 public:
  // The share of each burst's particles an effect throws with reduced motion.
  static constexpr float kParticleShare = 0.5f;

  // Whether motion is reduced now.
  static bool IsOn();
  // The command line asked for reduced motion: on for this run, until the player's switch says
  // otherwise.
  static void AskForThisRun();
  // What the system prefers now: reduced motion or not.
  static void SetSystemPreference(bool reduce);
  // The player's switch: turns reduced motion the other way from what it is now, and keeps that as
  // the player's choice in progress (over the run's request and the system's preference).
  static void Toggle();

  // Plays `effect`, its bursts cut to kParticleShare with reduced motion.
  static void PlayEffect(engine::ParticleEffect& effect);

 private:
  static ReducedMotion& Current();

  bool askedForThisRun_ = false;
  bool systemPrefersReduced_ = false;
};
