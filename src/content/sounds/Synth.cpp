// The sound building blocks: noise, envelopes, oscillators, the filter and the finishing step.
#include "content/sounds/Synth.h"

#include <cmath>

namespace synth {

namespace {

constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.015;

}  // namespace

const SineTable SineTable::kInstance;

SineTable::SineTable() {
  // Runs through kSize inclusive, so the table holds kSize + 1 values and the last one closes the
  // cycle back at the first.
  for (int i = 0; i <= kSize; ++i) {
    values_[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSize));
  }
}

Signal::Signal(double seconds) : samples_(SampleAt(seconds), 0.0f) {}

// Rounds to the nearest sample; a negative time gives 0 rather than wrapping to a huge unsigned
// index.
std::size_t Signal::SampleAt(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Noise::Uniform(float low, float high) { return low + (high - low) * (0.5f * Next() + 0.5f); }

float NoteHz(float semitones) { return 440.0f * std::exp2(semitones / 12.0f); }

void Filter::Tune(float hz, float q) {
  hz_ = hz;
  q_ = q;
  const float rate = static_cast<float>(kSampleRate);
  // The tangent blows up at half the sample rate, so the cutoff is held just below it; q divides
  // next and must not be zero.
  const float g = std::tan(kPi * std::min(hz, 0.49f * rate) / rate);
  k_ = 1.0f / q;
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Bell::Bell(float hz, float ratio, float brightness, float attack, float decay) : attack_(attack) {
  // Each row is a frequency multiple, a loudness and a share of the decay time: ratio 3.5 and
  // brightness 0.6 put the third partial at 7 times hz, 0.36 as loud, dying three times faster.
  const float partials[3][3] = {{1.0f, 1.0f, 1.0f}, {ratio, brightness, 0.5f}, {2.0f * ratio, brightness * brightness, 1.0f / 3.0f}};
  for (const auto& [multiple, loudness, life] : partials) {
    const double partialHz = static_cast<double>(hz * multiple);
    if (partialHz > 12000.0) continue;
    const double omega = 2.0 * 3.14159265358979323846 * partialHz / kSampleRate;
    const double damping = std::exp(-1.0 / (static_cast<double>(decay * life) * kSampleRate));
    Partial partial;
    // Seeds a two-term recurrence, coefficient * current - dampingSquared * previous, which yields
    // a decaying sine without a sine call per sample.
    partial.coefficient = static_cast<float>(2.0 * damping * std::cos(omega));
    partial.dampingSquared = static_cast<float>(damping * damping);
    partial.previous = 0.0f;
    partial.current = static_cast<float>(loudness * std::sin(omega));
    partials_[count_++] = partial;
  }
}

std::shared_ptr<engine::AudioClip> Finish(std::string name, Signal signal, float peakDecibels) {
  std::vector<float>& samples = signal.samples();
  const std::size_t fadeIn = std::min(samples.size(), Signal::SampleAt(kFadeInSeconds));
  const std::size_t fadeOut = std::min(samples.size(), Signal::SampleAt(kFadeOutSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= SmoothStep(static_cast<float>(i) / static_cast<float>(fadeIn));
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= SmoothStep(static_cast<float>(i) / static_cast<float>(fadeOut));
  }

  // Measured after the fades, so a peak they soften doesn't hold the level down.
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // A silent signal scales by 0 instead of dividing by zero; -6 dB puts the peak near 0.5.
  const float scale = peak > 0.0f ? std::pow(10.0f, peakDecibels / 20.0f) / peak : 0.0f;

  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float value = std::clamp(samples[i] * scale, -1.0f, 1.0f) * 32767.0f;
    // The cast truncates toward zero, so half a step is added away from zero to round: -100.7
    // becomes -101.
    pcm[i] = static_cast<std::int16_t>(value + (value < 0.0f ? -0.5f : 0.5f));
  }
  return std::make_shared<engine::AudioClip>(std::move(name), std::move(pcm), kSampleRate);
}

}  // namespace synth
