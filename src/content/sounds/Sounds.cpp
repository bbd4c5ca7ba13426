// The recipes of the game's sound effects: each a few voices of tones and filtered noise.
#include "content/sounds/Sounds.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/Synth.h"
#include "presentation/ResourceManager.h"

namespace {

using synth::Bell;
using synth::Decay;
using synth::Filter;
using synth::Glide;
using synth::Noise;
using synth::NoteHz;
using synth::Oscillator;
using synth::Signal;
using synth::Swell;

// Notes as semitones from A4.
constexpr float kG4 = -2.0f;
constexpr float kC5 = 3.0f;
constexpr float kE5 = 7.0f;
constexpr float kG5 = 10.0f;
constexpr float kA5 = 12.0f;
constexpr float kB5 = 14.0f;
constexpr float kC6 = 15.0f;
constexpr float kE6 = 19.0f;
constexpr float kG6 = 22.0f;
constexpr float kC7 = 27.0f;
// A major pentatonic run from C6 up, for sparkles.
constexpr std::array<float, 6> kSparkleNotes = {15.0f, 17.0f, 19.0f, 22.0f, 24.0f, 27.0f};

enum class Pass { Low, Band, High };

// Noise through a filter of fixed frequency, shaped by `envelope`.
template <class Envelope>
auto FilteredNoise(Noise& noise, Pass pass, float hz, float q, Envelope envelope, float gain) {
  return [&noise, pass, hz, q, envelope, gain, filter = Filter()](float t) mutable {
    const float x = noise.Next();
    const float y = pass == Pass::Low    ? filter.LowPass(x, hz, q)
                    : pass == Pass::Band ? filter.BandPass(x, hz, q)
                                         : filter.HighPass(x, hz, q);
    return gain * envelope(t) * y;
  };
}

// A pitched knock or thud: a sine gliding in pitch under an envelope.
template <class Envelope>
auto Tone(Glide pitch, Envelope envelope, float gain) {
  return [pitch, envelope, gain, osc = Oscillator()](float t) mutable { return gain * envelope(t) * osc.Sine(pitch(t)); };
}

auto Steady(float hz) { return Glide{hz, hz, 1.0f}; }

// Air rushing past: noise through a band that glides from `from` to `to` Hz, with a faint whistle.
Signal Swoosh(float from, float to, float attack, float seconds) {
  Signal signal(seconds);
  Noise noise(41);
  const Glide band{from, to, seconds * 0.9f};
  const Swell envelope{attack, 0.0f, seconds - attack};
  signal.Add(0.0, seconds, [&noise, band, envelope, filter = Filter()](float t) mutable {
    return envelope(t) * filter.BandPass(noise.Next(), band(t), 1.3f);
  });
  signal.Add(0.0, seconds, Tone(Glide{from * 0.7f, to * 0.7f, seconds * 0.9f}, envelope, 0.04f));
  return signal;
}

// The stack swinging over (airy noise rising and falling with the swing), then landing with a soft
// wooden thud.
Signal Flip() {
  Signal signal(0.36);
  Noise noise(11);
  signal.Add(0.0, 0.26, [&noise, filter = Filter()](float t) mutable {
    const float swing = synth::SineOfCycles(0.5f * t / 0.26f);
    return 0.6f * swing * swing * filter.BandPass(noise.Next(), 350.0f + 1100.0f * swing, 1.2f);
  });
  signal.Add(0.22, 0.14, Tone(Glide{150.0f, 62.0f, 0.1f}, Decay{0.002f, 0.045f}, 1.0f));
  signal.Add(0.22, 0.06, FilteredNoise(noise, Pass::Low, 1200.0f, 0.7f, Decay{0.001f, 0.012f}, 0.4f));
  return signal;
}

// A refused swipe: the stack rattling, five wooden knocks dying away.
Signal Shake() {
  Signal signal(0.3);
  Noise noise(23);
  constexpr std::array<float, 5> kGains = {1.0f, 0.8f, 0.65f, 0.5f, 0.35f};
  for (std::size_t i = 0; i < kGains.size(); ++i) {
    const bool high = i % 2 == 0;
    const double start = 0.052 * static_cast<double>(i);
    signal.Add(start, 0.08, Tone(Steady(high ? 310.0f : 250.0f), Decay{0.001f, 0.025f}, kGains[i]));
    signal.Add(start, 0.04,
               FilteredNoise(noise, Pass::Band, high ? 950.0f : 720.0f, 2.5f, Decay{0.0005f, 0.01f}, 0.7f * kGains[i]));
  }
  return signal;
}

// The car pulling up: a rubbery tyre squeak gliding down, friction hiss and the body settling.
Signal Brake() {
  Signal signal(0.8);
  Noise noise(31);
  const Swell squeal{0.04f, 0.34f, 0.24f};
  signal.Add(0.0, 0.62, [squeal, osc = Oscillator(), wobble = Oscillator(), roughness = Oscillator(),
                         filter = Filter()](float t) mutable {
    constexpr std::array<float, 3> kRubber = {1.0f, 0.3f, 0.12f};
    const float hz = 1000.0f - 220.0f * t + 20.0f * wobble.Sine(17.0f);
    const float grain = 0.8f + 0.2f * roughness.Sine(37.0f);
    return 0.5f * squeal(t) * grain * filter.LowPass(osc.Harmonics(hz, kRubber), 2500.0f, 0.7f);
  });
  signal.Add(0.0, 0.62, FilteredNoise(noise, Pass::Band, 1100.0f, 4.0f, squeal, 0.25f));
  signal.Add(0.0, 0.8, FilteredNoise(noise, Pass::Low, 160.0f, 0.8f, Decay{0.05f, 0.22f}, 0.6f));
  return signal;
}

// The packed suitcase landing in the car: a dull thump and a small second bounce.
Signal Drop() {
  Signal signal(0.4);
  Noise noise(43);
  signal.Add(0.0, 0.3, Tone(Glide{110.0f, 45.0f, 0.15f}, Decay{0.0015f, 0.08f}, 1.0f));
  signal.Add(0.0, 0.08, FilteredNoise(noise, Pass::Low, 700.0f, 0.7f, Decay{0.001f, 0.02f}, 0.5f));
  signal.Add(0.0, 0.12, FilteredNoise(noise, Pass::Band, 320.0f, 2.0f, Decay{0.001f, 0.035f}, 0.4f));
  signal.Add(0.13, 0.2, Tone(Glide{90.0f, 50.0f, 0.08f}, Decay{0.0015f, 0.05f}, 0.35f));
  signal.Add(0.13, 0.05, FilteredNoise(noise, Pass::Low, 600.0f, 0.7f, Decay{0.001f, 0.015f}, 0.15f));
  return signal;
}

// A latch snapping shut: a click, a clack, the thunk of the case and a faint ring of metal.
Signal Close() {
  Signal signal(0.25);
  Noise noise(53);
  signal.Add(0.0, 0.03, FilteredNoise(noise, Pass::High, 2500.0f, 0.8f, Decay{0.0005f, 0.004f}, 0.5f));
  signal.Add(0.01, 0.08, FilteredNoise(noise, Pass::Band, 1700.0f, 5.0f, Decay{0.0008f, 0.018f}, 0.45f));
  signal.Add(0.008, 0.2, Tone(Glide{180.0f, 110.0f, 0.05f}, Decay{0.002f, 0.05f}, 1.0f));
  signal.Add(0.01, 0.2, Tone(Steady(1240.0f), Decay{0.001f, 0.05f}, 0.06f));
  signal.Add(0.01, 0.2, Tone(Steady(2030.0f), Decay{0.001f, 0.04f}, 0.04f));
  return signal;
}

// The car driving off: an engine whose revs climb as it pulls away, fading into the distance, over
// the rumble of its tyres.
Signal Depart() {
  Signal signal(1.4);
  Noise noise(61);
  signal.Add(0.0, 1.4, [osc = Oscillator(), firing = Oscillator(), filter = Filter(),
                        envelope = Swell{0.12f, 0.35f, 0.93f}](float t) mutable {
    constexpr std::array<float, 7> kEngine = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f};
    const float hz = 38.0f + 60.0f * (1.0f - synth::Exp(-t / 0.4f));
    const float pulse = 0.75f + 0.25f * firing.Sine(0.5f * hz);
    return envelope(t) * pulse * filter.LowPass(osc.Harmonics(hz, kEngine), 500.0f + 360.0f * t, 0.9f);
  });
  signal.Add(0.0, 1.4, FilteredNoise(noise, Pass::Low, 350.0f, 0.7f, Swell{0.2f, 0.4f, 0.8f}, 0.35f));
  return signal;
}

// Brass-like notes sounding together: harmonics rolling off, under one envelope, with a gentle
// vibrato that sets in after the attack.
struct Brass {
  std::vector<float> hz;
  Swell envelope;
  float gain;
  std::vector<Oscillator> oscs = std::vector<Oscillator>(hz.size());
  Oscillator vibrato{};
  float operator()(float t) {
    constexpr std::array<float, 5> kBrass = {1.0f, 0.45f, 0.25f, 0.12f, 0.06f};
    const float bend = 1.0f + std::min(t / 0.15f, 1.0f) * 0.004f * vibrato.Sine(5.5f);
    float sum = 0.0f;
    for (std::size_t i = 0; i < hz.size(); ++i) sum += oscs[i].Harmonics(hz[i] * bend, kBrass);
    return gain * envelope(t) * sum;
  }
};

// The level complete: four notes climbing to a held major chord, with a soft drum and a sparkle.
Signal Completed() {
  Signal signal(1.6);
  constexpr std::array<float, 4> kRun = {kG4, kC5, kE5, kG5};
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    const float length = i + 1 < kRun.size() ? 0.12f : 0.2f;
    signal.Add(0.12 * static_cast<double>(i), length + 0.05,
               Brass{{NoteHz(kRun[i])}, Swell{0.015f, length - 0.03f, 0.06f}, 0.5f});
  }
  signal.Add(0.56, 1.04, Brass{{NoteHz(kC5), NoteHz(kE5), NoteHz(kG5), NoteHz(kC6)}, Swell{0.02f, 0.3f, 0.7f}, 0.3f});
  signal.Add(0.56, 1.0, Tone(Glide{140.0f, 110.0f, 0.15f}, Decay{0.003f, 0.15f}, 0.3f));
  signal.Add(0.56, 1.0, Bell(NoteHz(kC7), 3.5f, 0.6f, 0.002f, 0.25f));
  return signal;
}

// A coin: two quick bright notes, the second ringing on.
Signal Gem() {
  Signal signal(0.5);
  const auto coin = [](float hz, auto envelope) {
    return [hz, envelope, osc = Oscillator()](float t) mutable {
      constexpr std::array<float, 3> kCoin = {1.0f, 0.25f, 0.1f};
      return envelope(t) * osc.Harmonics(hz, kCoin);
    };
  };
  signal.Add(0.0, 0.09, coin(NoteHz(kB5), Swell{0.002f, 0.05f, 0.03f}));
  signal.Add(0.07, 0.43, coin(NoteHz(kE6), Decay{0.002f, 0.12f}));
  return signal;
}

// A sparkle: a short, soft chime blip.
Bell Sparkle(float semitones, float decay) { return Bell(NoteHz(semitones), 2.0f, 0.4f, 0.002f, decay); }

// The gift opening: a shimmer of sparkles climbing the pentatonic scale over a rising hum.
Signal Gift() {
  Signal signal(1.2);
  Noise random(97);
  constexpr int kSparkles = 16;
  for (int i = 0; i < kSparkles; ++i) {
    const float climb = static_cast<float>(i) / kSparkles * static_cast<float>(kSparkleNotes.size() - 1);
    const auto note = static_cast<std::size_t>(std::min(climb + random.Uniform(0.0f, 1.5f), 5.0f));
    const double start = 0.05 * i + static_cast<double>(random.Uniform(0.0f, 0.03f));
    const float gain = random.Uniform(0.35f, 0.6f);
    signal.Add(start, 0.3, [gain, bell = Sparkle(kSparkleNotes[note], 0.07f)](float t) mutable { return gain * bell(t); });
  }
  const Swell hum{0.3f, 0.4f, 0.5f};
  signal.Add(0.0, 1.2, Tone(Glide{NoteHz(kC5), NoteHz(kC6), 0.9f}, hum, 0.2f));
  signal.Add(0.0, 1.2, Tone(Glide{NoteHz(kG5), NoteHz(kG6), 0.9f}, hum, 0.1f));
  return signal;
}

// The gift revealed: a rising chord of bells and a run of sparkles falling after it.
Signal Gift02() {
  Signal signal(0.9);
  constexpr std::array<float, 4> kChord = {kC6, kE6, kG6, kC7};
  for (std::size_t i = 0; i < kChord.size(); ++i) {
    signal.Add(0.05 * static_cast<double>(i), 0.85, Bell(NoteHz(kChord[i]), 3.0f, 0.5f, 0.003f, 0.3f));
  }
  for (std::size_t i = 0; i < 8; ++i) {
    const float note = kSparkleNotes[kSparkleNotes.size() - 1 - i % kSparkleNotes.size()];
    signal.Add(0.15 + 0.05 * static_cast<double>(i), 0.3,
               [bell = Sparkle(note, 0.05f)](float t) mutable { return 0.2f * bell(t); });
  }
  return signal;
}

// A button: a short soft pop.
Signal Button() {
  Signal signal(0.12);
  Noise noise(71);
  signal.Add(0.0, 0.08, Tone(Glide{1000.0f, 480.0f, 0.03f}, Decay{0.0008f, 0.016f}, 1.0f));
  signal.Add(0.0, 0.02, FilteredNoise(noise, Pass::Band, 2500.0f, 1.2f, Decay{0.0003f, 0.003f}, 0.3f));
  return signal;
}

Signal Window01() { return Swoosh(450.0f, 2400.0f, 0.18f, 0.3f); }
Signal Window02() { return Swoosh(2400.0f, 450.0f, 0.1f, 0.3f); }

// The next level: a two-note chime, a fourth apart.
Signal Next() {
  Signal signal(0.7);
  signal.Add(0.0, 0.7, Bell(NoteHz(kE5), 2.0f, 0.45f, 0.002f, 0.22f));
  signal.Add(0.11, 0.59, Bell(NoteHz(kA5), 2.0f, 0.45f, 0.002f, 0.28f));
  signal.Add(0.11, 0.59, [bell = Bell(NoteHz(kE5 + 12.0f), 2.0f, 0.3f, 0.002f, 0.2f)](float t) mutable {
    return 0.2f * bell(t);
  });
  return signal;
}

struct Recipe {
  std::string_view path;
  Signal (*build)();
  float peakDecibels;  // loudness of the finished clip's loudest sample, below full scale
};

constexpr std::array<Recipe, 14> kRecipes = {{
    {ResourceManager::SoundFlip_Path, Flip, -4.0f},
    {ResourceManager::SoundShake_Path, Shake, -5.0f},
    {ResourceManager::SoundBrake_Path, Brake, -8.0f},
    {ResourceManager::SoundDrop_Path, Drop, -3.0f},
    {ResourceManager::SoundClose_Path, Close, -3.0f},
    {ResourceManager::SoundDepart_Path, Depart, -5.0f},
    {ResourceManager::SoundCompleted_Path, Completed, -3.0f},
    {ResourceManager::SoundGem_Path, Gem, -6.0f},
    {ResourceManager::SoundGift_Path, Gift, -6.0f},
    {ResourceManager::SoundGift02_Path, Gift02, -5.0f},
    {ResourceManager::SoundButton_Path, Button, -8.0f},
    {ResourceManager::SoundWindow01_Path, Window01, -9.0f},
    {ResourceManager::SoundWindow02_Path, Window02, -9.0f},
    {ResourceManager::SoundNext_Path, Next, -5.0f},
}};

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> BuildSounds() {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  clips.reserve(kRecipes.size());
  for (const Recipe& recipe : kRecipes) {
    clips.push_back(synth::Finish(std::string(recipe.path), recipe.build(), recipe.peakDecibels));
  }
  return clips;
}
