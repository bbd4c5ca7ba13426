// Audio sources: timed by their clip's length on the unscaled clock, heard through the output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/app/RecordingAudioOutput.h"
#include "engine/media/AudioSource.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().Service<Audio>().SetOutput(std::make_unique<RecordingAudioOutput>(heard));
    source = app.engine().world().CreateObject("sounds")->AddComponent<AudioSource>();
    // Half a second at 44.1 kHz.
    source->SetClip(std::make_shared<AudioClip>("flip", std::vector<std::int16_t>(22050)));
    source->SetVolume(0.5f);
  }

  // What the output heard, a line each: "play CLIP VOLUME" (two decimals) or "stop".
  std::vector<std::string> HeardLines() const {
    std::vector<std::string> lines;
    for (const HeardSound& sound : *heard) {
      const bool stop = sound.kind == HeardSound::Kind::kStop;
      lines.push_back(stop ? "stop" : "play " + sound.clip + " " + std::to_string(sound.volume).substr(0, 4));
    }
    return lines;
  }

  // Outlives the app, whose end may still stop a source.
  std::shared_ptr<RecordingAudioOutput::Heard> heard = std::make_shared<RecordingAudioOutput::Heard>();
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
  EXPECT_EQ(HeardLines(), (std::vector<std::string>{"play flip 0.50"}));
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
  EXPECT_EQ(HeardLines(), (std::vector<std::string>{"play flip 0.50", "stop", "play flip 0.50", "play flip 0.50", "stop"}));
}

}  // namespace
}  // namespace engine
