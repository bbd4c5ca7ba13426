// Plays one sound clip at a time at a volume. It counts as playing until the clip's length has
// passed on the unscaled game clock (the clock a sound device plays by: pausing the game's time
// does not hold a sound that is already sounding). What is heard is the business of the engine's
// audio output (Audio); headless there is none, so sources are silent but keep their timing.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource;

// What hears sources start and stop: the desktop and web backends mix the sound.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `source` starts `clip` from its beginning (again, if it was playing).
  virtual void Play(const AudioSource& source, const AudioClip& clip, float volume) = 0;
  // `source` stops before its clip has ended (Stop, or the source disabled or destroyed).
  virtual void Stop(const AudioSource& source) = 0;
};

// The engine's audio: the output that plays what sources start, if there is one.
class Audio final : public EngineService {
 public:
  AudioOutput* output() const { return output_.get(); }
  // Kept until the engine ends, after every source has stopped.
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

 private:
  std::unique_ptr<AudioOutput> output_;
};

class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // 0 … 1, read when the clip starts.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Plays the clip from its start (restarting it if it plays). Nothing happens without a clip or
  // while the source is not live.
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool started_ = false;
  double start_ = 0.0;  // unscaled game time of Play, seconds
};

}  // namespace engine
