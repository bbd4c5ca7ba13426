// Playing sounds on the sound player's sources.
#include "presentation/AudioManager.h"

#include "platform/core/GameObject.h"

void AudioManager::PlaySound(const std::shared_ptr<const platform::AudioClip>& clip) {
  if (!clip) return;
  platform::AudioSource* player = nullptr;
  for (const platform::Ref<platform::AudioSource>& candidate : players) {
    if (candidate && !candidate->isPlaying()) {
      player = candidate.Get();
      break;
    }
  }
  if (player == nullptr) {
    player = gameObject().AddComponent<platform::AudioSource>();
    players.emplace_back(player);
  }
  player->SetClip(clip);
  player->Play();
}
