// The sound player: every sound effect and every vibration of the game goes through it. Sounds play
// on a small set of audio players on the manager's own object, made as effects overlap (at most 8)
// and reused once their sound has ended; a sound that finds all 8 busy is dropped. Vibrations go to
// the host as durations. The player's sound and vibration switches are read at each call.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

// The strength of a vibration.
enum class Vibrate_Level { Vibrate_Light = 0, Vibrate_Medium = 1, Vibrate_Strong = 2 };

class AudioManager final : public engine::MonoSingleton<AudioManager> {
 public:
  // Most players there are at once, and so most sounds that sound together.
  static constexpr std::size_t kMaxPlayers = 8;

  // Plays `sound` once, unless the sound switch is off or every one of the 8 players is busy.
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& sound);
  // Asks the host for a vibration of 20, 50 or 100 ms (light, medium, strong or any other value),
  // unless the vibration switch is off.
  void Vibrate(Vibrate_Level vibrate_level);

  // The players made so far, in the order they were made.
  const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList() const { return audioSourceList_; }

 private:
  std::vector<engine::Ref<engine::AudioSource>> audioSourceList_;
};
