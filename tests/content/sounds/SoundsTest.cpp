// The synthesised sound effects are audible, below full scale, click-free at both ends and the same
// on every build; the building blocks under them do what the recipes count on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

namespace {

double PeakDecibels(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
  int peak = 0;
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  return peak > 0 ? 20.0 * std::log10(peak / 32767.0) : -200.0;
}

TEST(SoundsTest, GivenTheRecipes_WhenBuilt_ThenEveryClipIsShortAudibleBelowFullScaleAndSilentAtItsEnds) {
  const auto clips = BuildSounds();
  ASSERT_EQ(clips.size(), 14u);
  std::set<std::string> names;
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->name());
    EXPECT_TRUE(names.insert(clip->name()).second) << "named twice";
    EXPECT_EQ(clip->name().rfind("Audios/", 0), 0u);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->length(), 0.1);
    EXPECT_LE(clip->length(), 2.0);
    const auto& samples = clip->samples();
    const double peak = PeakDecibels(samples, 0, samples.size());
    EXPECT_LE(peak, -2.9);
    EXPECT_GE(peak, -12.0);
    // The first quarter millisecond (11 samples) stays 30 dB and the last 2 ms (88 samples) 40 dB
    // under full scale: no click as a clip starts or is cut off at its end.
    EXPECT_LT(PeakDecibels(samples, 0, 11), -30.0);
    EXPECT_LT(PeakDecibels(samples, samples.size() - 88, samples.size()), -40.0);
  }
}

TEST(SoundsTest, GivenTwoBuilds_WhenCompared_ThenTheSamplesAreIdentical) {
  const auto first = BuildSounds();
  const auto second = BuildSounds();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->samples(), second[i]->samples()) << first[i]->name();
}

TEST(SynthTest, GivenOneSeed_WhenNoiseIsDrawn_ThenTheSequenceRepeatsAndStaysWithinFullScale) {
  synth::Noise a(7);
  synth::Noise b(7);
  synth::Noise other(8);
  int differences = 0;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    EXPECT_EQ(x, b.Next());
    differences += x != other.Next() ? 1 : 0;
    ASSERT_GE(x, -1.0f);
    ASSERT_LE(x, 1.0f);
  }
  EXPECT_GT(differences, 9900);
}

// The gain of a filter for a sine of `hz`: output over input amplitude, after it has settled.
float FilterGain(float (synth::Filter::*pass)(float, float, float), float cutoff, float hz) {
  synth::Filter filter;
  synth::Oscillator osc;
  float peak = 0.0f;
  for (int i = 0; i < synth::kSampleRate / 2; ++i) {
    const float y = (filter.*pass)(osc.Sine(hz), cutoff, 0.707f);
    if (i > synth::kSampleRate / 4) peak = std::max(peak, std::abs(y));
  }
  return peak;
}

TEST(SynthTest, GivenSinesAroundTheCutoff_WhenFiltered_ThenEachPassKeepsItsBandAndDampsTheRest) {
  struct Case {
    const char* pass;
    float (synth::Filter::*filter)(float, float, float);
    float kept;    // Hz of a sine that passes (gain above 0.9)
    float damped;  // Hz of a sine that is damped (gain below 0.1)
  };
  const Case cases[] = {
      {"low", &synth::Filter::LowPass, 100.0f, 10000.0f},
      {"high", &synth::Filter::HighPass, 10000.0f, 100.0f},
      {"band", &synth::Filter::BandPass, 1000.0f, 20.0f},
      {"band", &synth::Filter::BandPass, 1000.0f, 18000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    EXPECT_GT(FilterGain(c.filter, 1000.0f, c.kept), 0.9f);
    EXPECT_LT(FilterGain(c.filter, 1000.0f, c.damped), 0.1f);
  }
}

TEST(SynthTest, GivenHarmonicAmplitudes_WhenOscillating_ThenTheSumIsThatOfTheSinesAtEachMultiple) {
  const float amplitudes[] = {1.0f, 0.5f, 0.25f, 0.125f};
  synth::Oscillator osc;
  for (int i = 0; i < 2000; ++i) {
    const double phase = synth::kTwoPi * 220.0 * i / synth::kSampleRate;
    double expected = 0.0;
    for (int k = 0; k < 4; ++k) expected += amplitudes[k] * std::sin((k + 1) * phase);
    ASSERT_NEAR(osc.Harmonics(220.0f, amplitudes), expected, 2e-3) << "sample " << i;
  }
}

TEST(SynthTest, GivenALoudSignal_WhenFinished_ThenItsPeakIsTheOneAskedForAndItsEndsAreFaded) {
  synth::Signal signal(0.1);
  signal.Add(0.0, 0.1, [osc = synth::Oscillator()](float) mutable { return 3.0f * osc.Sine(500.0f); });
  const auto clip = synth::Finish("test", std::move(signal), -6.0f);
  const auto& samples = clip->samples();
  EXPECT_NEAR(PeakDecibels(samples, 0, samples.size()), -6.0, 0.01);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_LT(std::abs(static_cast<int>(samples.back())), 100);
}

}  // namespace
