// Audio sources: timed by their clip's length on the unscaled clock, heard through the output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/media/AudioSource.h"

namespace engine {
namespace {

// Writes down what it hears.
class RecordingOutput final : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>& heard) : heard_(heard) {}
  void Play(const AudioSource&, const AudioClip& clip, float volume) override {
    heard_.push_back("play " + clip.name() + " " + std::to_string(volume).substr(0, 4));
  }
  void Stop(const AudioSource&) override { heard_.push_back("stop"); }

 private:
  std::vector<std::string>& heard_;
};

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().Service<Audio>().SetOutput(std::make_unique<RecordingOutput>(heard));
    source = app.engine().world().CreateObject("sounds")->AddComponent<AudioSource>();
    // Half a second at 44.1 kHz.
    source->SetClip(std::make_shared<AudioClip>("flip", std::vector<std::int16_t>(22050)));
    source->SetVolume(0.5f);
  }

  std::vector<std::string> heard;  // outlives the app, whose end may still stop a source
  HeadlessApp app;
  AudioSource* source = nullptr;
};

// GIVEN a source with a 0.5 s clip WHEN it plays THEN it is playing for 30 frames of 1/60 s and
// then not, even with the game's time scale at 0; the output heard the start and no stop.
TEST_F(AudioSourceTest, StopsPlayingWhenItsClipsLengthHasPassed) {
  app.engine().time().SetTimeScale(0.0f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  app.RunFrames(29);
  EXPECT_TRUE(source->isPlaying());
  app.RunFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(heard, (std::vector<std::string>{"play flip 0.50"}));
}

// GIVEN a playing source WHEN it is stopped, or played and then destroyed THEN it stops at once and
// the output hears each stop; a source that has finished is not stopped again.
TEST_F(AudioSourceTest, OutputHearsEveryStartAndEveryEarlyStop) {
  source->Play();
  app.RunFrames(10);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  app.RunFrames(40);
  source->Stop();
  source->Play();
  app.engine().world().DestroyImmediate(&source->gameObject());
  EXPECT_EQ(heard, (std::vector<std::string>{"play flip 0.50", "stop", "play flip 0.50", "play flip 0.50", "stop"}));
}

}  // namespace
}  // namespace engine
