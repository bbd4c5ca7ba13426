// The desktop's sound through OpenAL Soft, heard on a loopback device: sources sound for their
// clip's length and stop early when told, and the oldest sound gives way when every voice is busy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/HeadlessApp.h"
#include "engine/app/OpenAlOutput.h"
#include "engine/media/AudioSource.h"

namespace engine {
namespace {

constexpr int kRate = 22050;
// Loudest sample of what counts as silence: the library dithers its 16-bit output by a step or two.
constexpr int kSilence = 8;

std::shared_ptr<AudioClip> Tone(const char* name, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    samples[index] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(index) * 0.2));
  }
  return std::make_shared<AudioClip>(name, std::move(samples), kRate);
}

int Loudest(const std::vector<std::int16_t>& samples) {
  int loudest = 0;
  for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  return loudest;
}

class OpenAlOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    auto loopback = OpenAlOutput::OpenLoopback(kRate);
    if (!loopback) GTEST_SKIP() << "this OpenAL has no loopback devices";
    output = loopback.get();
    app.engine().Service<Audio>().SetOutput(std::move(loopback));
  }
  AudioSource* Source(const std::shared_ptr<AudioClip>& clip) {
    auto* source = app.engine().world().CreateObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
  }

  HeadlessApp app;
  OpenAlOutput* output = nullptr;
};

// GIVEN a 0.1 s tone WHEN played THEN it sounds for 0.1 s and then is silent; WHEN played again and
// stopped THEN it is silent at once; WHEN played at volume 0 THEN nothing is heard.
TEST_F(OpenAlOutputTest, ASourceSoundsForItsClipAndStopsWhenTold) {
  AudioSource* source = Source(Tone("flip", 0.1));
  source->Play();
  EXPECT_GT(Loudest(output->Render(kRate / 20)), 4000);
  output->Render(kRate / 20 + kRate / 100);
  EXPECT_LE(Loudest(output->Render(kRate / 10)), kSilence);

  source->Play();
  EXPECT_GT(Loudest(output->Render(kRate / 100)), 1000);
  source->Stop();
  output->Render(kRate / 100);
  EXPECT_LE(Loudest(output->Render(kRate / 10)), kSilence);

  source->SetVolume(0.0f);
  source->Play();
  EXPECT_LE(Loudest(output->Render(kRate / 20)), kSilence);
}

// GIVEN every voice playing a long sound WHEN one more source plays THEN the first sound gives way:
// once all the others stop, nothing is heard.
TEST_F(OpenAlOutputTest, TheOldestSoundGivesWayWhenEveryVoiceIsBusy) {
  const auto clip = Tone("depart", 2.0);
  std::vector<AudioSource*> sources;
  for (int index = 0; index <= OpenAlOutput::kVoices; ++index) {
    sources.push_back(Source(clip));
    sources.back()->Play();
  }
  EXPECT_GT(Loudest(output->Render(kRate / 50)), 1000);
  EXPECT_LT(output->PauseWhenQuiet(), 2.01);
  for (std::size_t index = 1; index < sources.size(); ++index) sources[index]->Stop();
  output->Render(kRate / 100);
  EXPECT_LE(Loudest(output->Render(kRate / 10)), kSilence);
  EXPECT_TRUE(std::isinf(output->PauseWhenQuiet()));
}

}  // namespace
}  // namespace engine
