// Choosing a player for each sound, and the vibrations' durations.
#include "presentation/AudioManager.h"

#include <cstdint>

#include "data/GameData.h"
#include "host/Platform.h"
#include "engine/core/GameObject.h"

void AudioManager::PlaySound(const std::shared_ptr<const engine::AudioClip>& sound) {
  // Tested before a player is looked for, so a call with sounds off or no clip never adds one.
  if (!GameData::Instance().getSfxSwitch() || !sound) return;
  engine::AudioSource* player = nullptr;
  for (const engine::Ref<engine::AudioSource>& candidate : audioSourceList_) {
    // The first idle player in order of making is taken, so the list grows only when sounds
    // overlap: a second sound started after the first has ended reuses the same player.
    if (candidate && !candidate->isPlaying()) {
      player = candidate.Get();
      break;
    }
  }
  if (player == nullptr) {
    if (audioSourceList_.size() >= kMaxPlayers) return;
    player = gameObject().AddComponent<engine::AudioSource>();
    audioSourceList_.emplace_back(player);
  }
  player->SetClip(sound);
  player->Play();
}

void AudioManager::Vibrate(Vibrate_Level vibrate_level) {
  if (!GameData::Instance().getVibrateSwitch()) return;
  // The default stands for the strong level and for values outside the enum.
  std::int64_t milliseconds = 100;
  if (vibrate_level == Vibrate_Level::Vibrate_Light) milliseconds = 20;
  if (vibrate_level == Vibrate_Level::Vibrate_Medium) milliseconds = 50;
  Platform::Vibrate(milliseconds);
}
