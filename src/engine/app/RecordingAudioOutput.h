// The headless backend's audio output: it sounds nothing and writes down what the sources play, so
// that the scripted driver's dump and the tests can tell what a player would have heard. What it
// heard is shared with whoever reads it, because the engine's Audio keeps the output until the
// engine ends, and sources still stop while it ends.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/AudioSource.h"

namespace engine {

// One thing an output heard: a source starting a clip at a volume, or a source stopping early.
struct HeardSound {
  enum class Kind { kPlay, kStop };
  Kind kind = Kind::kPlay;
  std::string clip;     // the clip started (its name: the content names clips by resource path); empty for a stop
  float volume = 0.0f;  // the volume a play started at, 0 … 1
};

class RecordingAudioOutput final : public AudioOutput {
 public:
  using Heard = std::vector<HeardSound>;

  explicit RecordingAudioOutput(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}

  void Play(const AudioSource&, const AudioClip& clip, float volume) override {
    heard_->push_back({HeardSound::Kind::kPlay, clip.name(), volume});
  }
  void Stop(const AudioSource&) override { heard_->push_back({HeardSound::Kind::kStop, {}, 0.0f}); }

  // The clips started, by name, in order.
  static std::vector<std::string> Started(const Heard& heard) {
    std::vector<std::string> clips;
    for (const HeardSound& sound : heard) {
      if (sound.kind == HeardSound::Kind::kPlay) clips.push_back(sound.clip);
    }
    return clips;
  }

 private:
  std::shared_ptr<Heard> heard_;
};

}  // namespace engine
