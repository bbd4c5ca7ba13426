// The sound player: how many players it makes, which one each sound takes, what it drops, and the
// switches and vibration durations it passes on.
#include <gtest/gtest.h>

#include <memory>

#include "data/GameData.h"
#include "host/Platform.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/RecordingAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/store/MemoryStore.h"
#include "presentation/AudioManager.h"

namespace {

class AudioManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().Service<engine::Audio>().SetOutput(std::make_unique<engine::RecordingAudioOutput>(heard));
    Platform::SetHost(host);
    GameData::Instance().SetStore(store);
    GameData::Instance().Init();
    audio = app.engine().world().CreateObject("AudioManager")->AddComponent<AudioManager>();
  }

  // A silent clip of `seconds`.
  static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000.0)), 1000);
  }

  // The clips started so far, by name.
  std::vector<std::string> Started() const { return engine::RecordingAudioOutput::Started(*heard); }

  int Playing() const {
    int playing = 0;
    for (const engine::Ref<engine::AudioSource>& player : audio->audioSourceList()) playing += player->isPlaying() ? 1 : 0;
    return playing;
  }

  std::shared_ptr<engine::RecordingAudioOutput::Heard> heard =
      std::make_shared<engine::RecordingAudioOutput::Heard>();
  std::shared_ptr<SimHost> host = std::make_shared<SimHost>();
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  engine::HeadlessApp app;
  AudioManager* audio = nullptr;
};

// GIVEN no player yet WHEN n sounds start in one frame THEN each takes a new player while the
// others are busy, up to 8; a ninth is dropped.
TEST_F(AudioManagerTest, GivenSoundsInOneFrame_ThenEachBusyPlayerAddsOneUpToEightAndTheNinthIsDropped) {
  struct Case {
    int sounds;
    std::size_t players;
  };
  engine::World& world = app.engine().world();
  for (const Case& tested : {Case{1, 1}, Case{2, 2}, Case{9, 8}}) {
    SCOPED_TRACE(tested.sounds);
    world.DestroyImmediate(&audio->gameObject());
    audio = world.CreateObject("AudioManager")->AddComponent<AudioManager>();
    heard->clear();
    for (int sound = 0; sound < tested.sounds; ++sound) audio->PlaySound(Clip("s" + std::to_string(sound), 1.0));
    EXPECT_EQ(audio->audioSourceList().size(), tested.players);
    EXPECT_EQ(Playing(), static_cast<int>(tested.players));
    EXPECT_EQ(Started().size(), tested.players);
    EXPECT_EQ(Started().back(), "s" + std::to_string(tested.players - 1));
  }
}

// GIVEN a long sound on player 1 and a short one on player 2 WHEN the short one has ended THEN the
// next sound takes player 2; once both have ended the next takes player 1; the list never grows.
TEST_F(AudioManagerTest, GivenFinishedPlayers_ThenTheFirstFreeOneInListOrderIsReused) {
  audio->PlaySound(Clip("long", 1.0));
  audio->PlaySound(Clip("short", 0.5));
  app.RunSeconds(0.5);
  EXPECT_EQ(Playing(), 1);
  audio->PlaySound(Clip("next", 2.0));
  ASSERT_EQ(audio->audioSourceList().size(), 2u);
  EXPECT_EQ(audio->audioSourceList()[1]->clip()->name(), "next");
  app.RunSeconds(0.5);
  audio->PlaySound(Clip("after", 0.5));
  EXPECT_EQ(audio->audioSourceList().size(), 2u);
  EXPECT_EQ(audio->audioSourceList()[0]->clip()->name(), "after");
  EXPECT_EQ(Started(), (std::vector<std::string>{"long", "short", "next", "after"}));
}

// GIVEN the sound switch off THEN no player is made and nothing sounds; switched on again, the next
// sound plays (the switch is read at each call).
TEST_F(AudioManagerTest, GivenTheSoundSwitchOff_ThenNoPlayerIsMadeUntilItIsOnAgain) {
  GameData::Instance().changeSfxSwitch();
  audio->PlaySound(Clip("flip", 0.5));
  EXPECT_TRUE(audio->audioSourceList().empty());
  EXPECT_TRUE(Started().empty());
  GameData::Instance().changeSfxSwitch();
  audio->PlaySound(Clip("flip", 0.5));
  EXPECT_EQ(audio->audioSourceList().size(), 1u);
  EXPECT_EQ(Started(), std::vector<std::string>{"flip"});
}

// GIVEN each strength THEN the host's "vibrate" gets its milliseconds as a 64-bit integer; with the
// vibration switch off no host call is made.
TEST_F(AudioManagerTest, GivenEachStrength_ThenTheHostGetsItsDurationUnlessTheSwitchIsOff) {
  struct Case {
    Vibrate_Level level;
    std::int64_t milliseconds;
  };
  for (const Case& tested : {Case{Vibrate_Level::Vibrate_Light, 20}, Case{Vibrate_Level::Vibrate_Medium, 50},
                             Case{Vibrate_Level::Vibrate_Strong, 100}, Case{static_cast<Vibrate_Level>(5), 100}}) {
    audio->Vibrate(tested.level);
    EXPECT_EQ(host->calls().back(), (HostCall{"vibrate", {tested.milliseconds}}));
  }
  const std::size_t calls = host->calls().size();
  GameData::Instance().changeVibrateSwitch();
  audio->Vibrate(Vibrate_Level::Vibrate_Medium);
  EXPECT_EQ(host->calls().size(), calls);
}

}  // namespace
