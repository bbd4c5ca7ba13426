// Building blocks of the game's synthesised sounds: a mono float signal at 44.1 kHz, a seeded noise
// source, envelopes, pitch sweeps, oscillators and a filter. Everything is deterministic, so a
// recipe builds the same samples on every machine and every run.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/media/AudioClip.h"

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265359f;
inline constexpr float kTwoPi = 2.0f * kPi;

// sin(2π · cycles) from a table with linear interpolation: within 3e-7 of the exact value and
// several times quicker than the library's sine, in which the oscillators would otherwise spend
// most of the build.
class SineTable {
 public:
  static float Of(float cycles) {
    const float position = cycles * kSize;
    int whole = static_cast<int>(position);
    float fraction = position - static_cast<float>(whole);
    if (fraction < 0.0f) {
      --whole;
      fraction += 1.0f;
    }
    const auto index = static_cast<std::size_t>(whole & (kSize - 1));
    const float below = kInstance.values_[index];
    return below + fraction * (kInstance.values_[index + 1] - below);
  }

 private:
  static constexpr int kSize = 4096;
  SineTable();
  static const SineTable kInstance;
  std::array<float, kSize + 1> values_{};
};

inline float SineOfCycles(float cycles) { return SineTable::Of(cycles); }

// A mono signal: one float a sample, full scale ±1, of a fixed length.
class Signal {
 public:
  explicit Signal(double seconds);

  std::size_t size() const { return samples_.size(); }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `voice(t)` to every sample from `start` for `duration` seconds (both clipped to the
  // signal), t counting seconds from `start`. A voice is any callable, usually a lambda that owns
  // its oscillators and filters.
  template <class Voice>
  void Add(double start, double duration, Voice&& voice) {
    const std::size_t first = SampleAt(start);
    const std::size_t last = std::min(samples_.size(), SampleAt(start + duration));
    constexpr float kSecondsPerSample = 1.0f / static_cast<float>(kSampleRate);
    for (std::size_t i = first; i < last; ++i) samples_[i] += voice(static_cast<float>(i - first) * kSecondsPerSample);
  }

  // The index of the sample at `seconds` (0 for negative times).
  static std::size_t SampleAt(double seconds);

 private:
  std::vector<float> samples_;
};

// White noise from a 32-bit xorshift generator: the same seed, the same noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  // Uniform in −1 … 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / static_cast<float>(1u << 23)) - 1.0f;
  }
  // Uniform in `low` … `high`, for the random choices of a recipe.
  float Uniform(float low, float high);

 private:
  std::uint32_t state_;
};

// e^x, within 2e-5 of the exact value, from a polynomial for the fraction of the power of two:
// quicker than the library's, and the same wherever IEEE floats are.
inline float Exp(float x) {
  const float y = std::clamp(x, -87.0f, 88.0f) * 1.44269504f;
  int whole = static_cast<int>(y);
  if (y < static_cast<float>(whole)) --whole;
  const float f = y - static_cast<float>(whole);
  const float power = 1.0f + f * (0.693147f + f * (0.240227f + f * (0.0555041f + f * (0.00961813f + f * 0.00133336f))));
  return power * engine::BitCast<float>(static_cast<std::uint32_t>(whole + 127) << 23);
}

// Gain that rises over `attack` seconds (a quarter sine, so it starts without a click) and then
// falls exponentially with time constant `decay` seconds.
class Decay {
 public:
  Decay(float attack, float decay) : attack_(attack), perAttack_(1.0f / attack), perDecay_(1.0f / decay) {}
  float operator()(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < attack_) return SineOfCycles(0.25f * t * perAttack_);
    return Exp((attack_ - t) * perDecay_);
  }

 private:
  float attack_;
  float perAttack_;
  float perDecay_;
};

// 0 at x ≤ 0 rising to 1 at x ≥ 1 with level ends (the cubic smoothstep).
inline float SmoothStep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// Gain that rises over `attack`, holds at 1 until `attack + hold` and falls to 0 over `release`,
// with smooth ramps.
class Swell {
 public:
  Swell(float attack, float hold, float release)
      : attack_(attack), fallStart_(attack + hold), perAttack_(1.0f / attack), perRelease_(1.0f / release) {}
  float operator()(float t) const {
    if (t < attack_) return SmoothStep(t * perAttack_);
    if (t < fallStart_) return 1.0f;
    return 1.0f - SmoothStep((t - fallStart_) * perRelease_);
  }

 private:
  float attack_;
  float fallStart_;
  float perAttack_;
  float perRelease_;
};

// A frequency gliding exponentially from `from` to `to` Hz over `seconds`, then staying at `to`.
class Glide {
 public:
  Glide(float from, float to, float seconds) : from_(from), to_(to), seconds_(seconds), rate_(std::log(to / from) / seconds) {}
  float operator()(float t) const { return t >= seconds_ ? to_ : from_ * Exp(rate_ * std::max(t, 0.0f)); }

 private:
  float from_;
  float to_;
  float seconds_;
  float rate_;  // natural log of the frequency's change a second
};

// The frequency in Hz of the note `semitones` above (or below) A4 = 440 Hz.
float NoteHz(float semitones);

// A phase-accumulating oscillator: each call advances one sample at the frequency given, so a
// frequency that changes from sample to sample sweeps without jumps.
class Oscillator {
 public:
  // A sine, its phase shifted by `offset` radians (phase modulation).
  float Sine(float hz, float offset = 0.0f) { return SineOfCycles(Advance(hz) + offset * (1.0f / kTwoPi)); }
  // A sum of harmonics 1 … n of amplitudes `amplitudes` (sines in phase); one sine and one cosine a
  // sample whatever n, by the Chebyshev recurrence.
  float Harmonics(float hz, std::span<const float> amplitudes) {
    const float phase = Advance(hz);
    const float twoCos = 2.0f * SineOfCycles(phase + 0.25f);
    float previous = 0.0f;
    float current = SineOfCycles(phase);
    float sum = 0.0f;
    for (const float amplitude : amplitudes) {
      sum += amplitude * current;
      const float next = twoCos * current - previous;
      previous = current;
      current = next;
    }
    return sum;
  }

 private:
  // The phase of this sample; the phase moves on by one sample at `hz`.
  float Advance(float hz) {
    const float phase = phase_;
    phase_ += hz * (1.0f / static_cast<float>(kSampleRate));
    if (phase_ >= 1.0f) phase_ -= static_cast<float>(static_cast<int>(phase_));
    return phase;
  }
  float phase_ = 0.0f;  // in cycles, 0 … 1
};

// A two-pole state-variable filter whose cutoff and resonance may change every sample.
class Filter {
 public:
  float LowPass(float input, float hz, float q) { return Step(input, hz, q).low; }
  float BandPass(float input, float hz, float q) { return Step(input, hz, q).band; }
  float HighPass(float input, float hz, float q) { return Step(input, hz, q).high; }

 private:
  struct Outputs {
    float low;
    float band;  // normalised: a gain of 1 at the centre frequency
    float high;
  };
  Outputs Step(float input, float hz, float q) {
    if (std::abs(hz - hz_) > 0.002f * hz_ || q != q_) Tune(hz, q);
    const float v3 = input - lowState_;
    const float band = a1_ * bandState_ + a2_ * v3;
    const float low = lowState_ + a2_ * bandState_ + a3_ * v3;
    bandState_ = 2.0f * band - bandState_;
    lowState_ = 2.0f * low - lowState_;
    return {low, k_ * band, input - k_ * band - low};
  }
  // Works the coefficients out for a new cutoff or resonance. A gliding cutoff is followed in steps
  // of 0.2 %, far below what is heard, to save most of the work.
  void Tune(float hz, float q);

  float hz_ = -1.0f;
  float q_ = -1.0f;
  float a1_ = 0.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float k_ = 0.0f;
  // The two integrators' states (trapezoidal integration, so stable at any cutoff and resonance).
  float bandState_ = 0.0f;
  float lowState_ = 0.0f;
};

// A bell or chime: three decaying partials, at 1, `ratio` and 2 × `ratio` times its frequency,
// the upper ones `brightness` as loud (and that squared) and dying two and three times as fast, so
// it starts bright and mellows. Each partial is a two-pole resonator, a few multiplications a
// sample; partials above 12 kHz are left out.
class Bell {
 public:
  Bell(float hz, float ratio, float brightness, float attack, float decay);
  float operator()(float t) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < count_; ++i) {
      Partial& partial = partials_[i];
      const float next = partial.coefficient * partial.current - partial.dampingSquared * partial.previous;
      sum += partial.current;
      partial.previous = partial.current;
      partial.current = next;
    }
    return t < attack_ ? sum * SmoothStep(t / attack_) : sum;
  }

 private:
  struct Partial {
    float coefficient = 0.0f;     // 2 r cos ω
    float dampingSquared = 0.0f;  // r²
    float previous = 0.0f;
    float current = 0.0f;
  };
  float attack_;
  std::array<Partial, 3> partials_{};
  std::size_t count_ = 0;
};

// The finished clip: the first 3 ms faded in and the last 15 ms faded out (no clicks at the ends),
// scaled so that its loudest sample sits at `peakDecibels` below full scale, as 16-bit PCM.
std::shared_ptr<engine::AudioClip> Finish(std::string name, Signal signal, float peakDecibels);

}  // namespace synth
