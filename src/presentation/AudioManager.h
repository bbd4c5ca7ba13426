// The sound player as the game calls it so far: each sound plays on one of the player's audio
// sources, reusing one whose sound has ended, and vibration requests are recorded. The sound and
// vibration switches and the vibrations' durations come with the settings.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"

// How strongly the device is to vibrate.
enum class Vibrate_Level { Vibrate_Light = 0, Vibrate_Medium = 1, Vibrate_Strong = 2 };

class AudioManager final : public platform::MonoSingleton<AudioManager> {
 public:
  void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip);
  void Vibrate(Vibrate_Level level) { vibrations.push_back(level); }

  std::vector<Vibrate_Level> vibrations;  // every vibration requested, in order

 private:
  std::vector<platform::Ref<platform::AudioSource>> players;
};
