// The sound player as the game calls it so far: each sound plays on one of the player's audio
// sources, reusing one whose sound has ended. The sound and vibration switches and the vibrations
// come with the settings.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"

class AudioManager final : public platform::MonoSingleton<AudioManager> {
 public:
  void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip);

 private:
  std::vector<platform::Ref<platform::AudioSource>> players;
};
