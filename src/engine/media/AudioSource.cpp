// Starting and stopping sources and timing them on the unscaled clock.
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/core/DelayedCalls.h"

namespace engine {

namespace {

double Now() { return Engine::Current().time().unscaledTime(); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  started_ = true;
  start_ = Now();
  if (AudioOutput* output = Engine::Current().Service<Audio>().output()) output->Play(*this, *clip_, volume_);
}

void AudioSource::Stop() {
  if (!isPlaying()) return;
  started_ = false;
  if (!Engine::IsRunning()) return;
  if (AudioOutput* output = Engine::Current().Service<Audio>().output()) output->Stop(*this);
}

bool AudioSource::isPlaying() const {
  // The clock's tolerance: a clip of 0.5 s ends on frame 30, whatever the rounding of the sums.
  return started_ && clip_ && Engine::IsRunning() &&
         Now() - start_ < clip_->length() - DelayedCalls::kTolerance;
}

}  // namespace engine
