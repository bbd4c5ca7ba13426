// The desktop's sound: an audio output that plays the engine's audio sources through OpenAL Soft.
// A small pool of OpenAL sources stands behind the game's audio sources (the oldest sound gives way
// when all are busy); each clip's samples are uploaded to a buffer once. While nothing sounds the
// device is paused, so a quiet game costs no mixing. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/media/AudioSource.h"

namespace engine {

class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr int kVoices = 12;  // OpenAL sources in the pool

  // The default audio device; nullptr, after one log line, when none opens (then the game runs
  // silent).
  static std::unique_ptr<OpenAlOutput> Open();
  // A device that plays into memory, at `sampleRate`, one channel, as Render asks; nullptr when
  // the library cannot make one. For tests, which hear what the game would.
  static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  void Play(const AudioSource& source, const AudioClip& clip, float volume) override;
  void Stop(const AudioSource& source) override;

  // Pauses the device once nothing sounds; returns the real seconds until the last sound ends
  // (infinity when none plays), when it wants to be asked again.
  double PauseWhenQuiet();

  // The next `frames` samples of a loopback device (nothing for any other).
  std::vector<std::int16_t> Render(int frames);

 private:
  using Clock = std::chrono::steady_clock;
  struct Device;  // the OpenAL device and context, defined in OpenAlOutput.cpp
  struct Voice {
    unsigned source = 0;                 // the OpenAL source
    const AudioSource* owner = nullptr;  // the audio source it plays for, if any
    Clock::time_point ends;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned buffer = 0;
  };

  explicit OpenAlOutput(std::unique_ptr<Device> device);
  static std::unique_ptr<OpenAlOutput> FromDevice(std::unique_ptr<Device> device);
  unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
  Voice& VoiceFor(const AudioSource& source);

  std::unique_ptr<Device> device_;
  std::vector<Voice> voices_;
  std::map<const AudioClip*, Buffer> buffers_;
  bool paused_ = false;
};

}  // namespace engine
