// A sound clip: mono 16-bit PCM samples at a sample rate. Its length in seconds is what audio
// sources time their playing by, also headless where nothing is heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100)
      : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

  const std::string& name() const { return name_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds the clip plays for.
  double length() const {
    return sampleRate_ > 0 ? static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_) : 0.0;
  }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  int sampleRate_;
};

}  // namespace engine
