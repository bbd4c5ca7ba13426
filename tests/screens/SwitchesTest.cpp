// The player's sound and vibration switches hold for the whole game: with sound off nothing at
// all is played, with vibration off no vibration reaches the host, on every path a player takes
// through the board and the screens.
#include <algorithm>
#include <string>
#include <vector>

#include "Controls.h"
#include "board/BoardFixture.h"
#include "host/HostCallbacks.h"
#include "engine/input/Input.h"
#include "presentation/AudioManager.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class SwitchesTest : public BoardTest {
 protected:
  void Back() {
    engine::Input::Current().KeyDown(engine::Key::Escape);
    app.RunSeconds(0.6);
  }

  // A level won and shut with three taps, its reward multiplied by a video and its coins flown,
  // the next level, the settings screen opened and closed, the handbook, a gift with its close,
  // and the exit popup in and out.
  void PlayThroughTheScreens() {
    host->videoReady = true;
    GameManager& board = Rebuild();
    board.TryMove(BoardState::CellIndex(0, 0), Direction::Right);
    app.RunSeconds(2.5);
    for (int tap = 0; tap < 3; ++tap) {
      Tap();
      app.RunSeconds(0.8);
    }
    app.RunSeconds(3.5);
    ASSERT_TRUE(UIManager::Instance()->completeRoot->gameObject().activeSelf());
    Click(app, "cliamButton");
    DeliverHostCallback("VideoAdsClosedCallBack", "");
    app.RunSeconds(2.5);
    Click(app, "continueButton");
    app.RunSeconds(1.5);
    Click(app, "settingsButton");
    app.RunSeconds(0.5);
    Click(app, "closeButton");
    app.RunSeconds(0.5);
    UIManager::Instance()->ShowHandbook();
    app.RunSeconds(0.5);
    Back();
    UIManager::Instance()->Gift(2);
    app.RunSeconds(2.3);
    Click(app, "giftCloseButton");
    Back();
    Back();
  }
};

// GIVEN both switches on, or both off WHEN a player goes through the board and the screens THEN
// with them on every sound of those paths plays and the host is asked for vibrations, and with
// them off the audio output hears nothing, the sound player makes no player and no vibration is
// asked for.
TEST_F(SwitchesTest, GivenTheSwitches_WhenPlayedThroughTheScreens_ThenSoundOffPlaysNothingAndVibrationOffAsksNothing) {
  const std::vector<std::string> everyPath = {
      "Audios/flip",   "Audios/brake",  "Audios/drop",    "Audios/close",    "Audios/depart",   "Audios/completed",
      "Audios/button", "Audios/gem",    "Audios/next",    "Audios/window01", "Audios/window02", "Audios/gift",
      "Audios/gift02"};
  UseLevels(Grid({"0,0,-1,-1"}));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "switches on" : "switches off");
    sounds->clear();
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    SetProgress(9);  // the first level whose reward a video multiplies
    store->SetInt("has_rate", 1);
    store->SetInt("sfx_switch", on ? 1 : 0);
    store->SetInt("vibrate_switch", on ? 1 : 0);
    const int vibrationsBefore = CallsOf("vibrate");
    PlayThroughTheScreens();
    const std::vector<std::string> heard = engine::RecordingAudioOutput::Started(*sounds);
    if (on) {
      for (const std::string& path : everyPath) {
        EXPECT_NE(std::find(heard.begin(), heard.end(), path), heard.end()) << path;
      }
      EXPECT_GT(CallsOf("vibrate"), vibrationsBefore);
    } else {
      EXPECT_EQ(heard, std::vector<std::string>{});
      EXPECT_TRUE(sounds->empty());
      EXPECT_TRUE(AudioManager::Instance()->audioSourceList().empty());
      EXPECT_EQ(CallsOf("vibrate"), vibrationsBefore);
    }
  }
}

}  // namespace
}  // namespace board_testing
