// The settings screen in the running game scene: its three switches, stored and shown with their
// pictures, the light vibration of turning vibration on, the motion switch that reduces motion, and
// the panel's drag that closes it.
#include <string>
#include <vector>

#include "Controls.h"
#include "board/BoardFixture.h"
#include "engine/input/Input.h"
#include "presentation/AnimationValue.h"
#include "presentation/ReducedMotion.h"
#include "screens/SettingsRoot.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class SettingsTest : public BoardTest {
 protected:
  SettingsRoot& OpenSettings() {
    Start();
    SettingsRoot& settings = *UIManager::Instance()->settingsRoot;
    UIManager::Instance()->ShowSettingsRoot();
    Settle();
    return settings;
  }
  void Settle() { app.RunSeconds(AnimationValue::Instance()->ui_cover_time + 0.05); }

  static std::string SpriteOf(const engine::Ref<engine::Image>& image) { return image->sprite().sprite->name; }
  static float PanelX(const SettingsRoot& settings) { return settings.board->rectTransform()->anchoredPosition().x; }

  std::vector<std::string> Vibrations() const {
    std::vector<std::string> milliseconds;
    for (const HostCall& call : host->calls()) {
      if (call.method == "vibrate") milliseconds.push_back(std::to_string(std::get<std::int64_t>(call.arguments.at(0))));
    }
    return milliseconds;
  }
};

// GIVEN a fresh player's settings screen WHEN a switch is tapped once, or twice within its 0.2 s
// fade THEN the store holds the switch as the taps leave it at once, the switch keeps its old
// picture while the new one fades in over it, and both show the stored state once the fade ends.
TEST_F(SettingsTest, GivenASwitch_WhenTappedOnceOrTwiceQuickly_ThenItIsStoredAtOnceAndShownOnceTheFadeEnds) {
  struct Case {
    const char* control;
    const char* key;
    int taps;
    int stored;
    const char* endSprite;
  };
  const Case cases[] = {
      {"sfxButton", "sfx_switch", 1, 0, "set_bg04"},
      {"sfxButton", "sfx_switch", 2, 1, "set_bg03"},
      {"vibrateButton", "vibrate_switch", 1, 0, "set_bg04"},
      {"vibrateButton", "vibrate_switch", 2, 1, "set_bg03"},
      {"motionButton", "motion_switch", 1, 0, "set_bg04"},
      {"motionButton", "motion_switch", 2, 1, "set_bg03"},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(std::string(tested.control) + " tapped " + std::to_string(tested.taps));
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    SettingsRoot& settings = OpenSettings();
    const std::string control = tested.control;
    const engine::Ref<engine::Image>& shown = control == "sfxButton"       ? settings.sfxSwitch
                                              : control == "vibrateButton" ? settings.vibrateSwitch
                                                                           : settings.motionSwitch;
    const engine::Ref<engine::Image>& change = control == "sfxButton"       ? settings.sfxSwitchChange
                                               : control == "vibrateButton" ? settings.vibrateSwitchChange
                                                                            : settings.motionSwitchChange;
    EXPECT_EQ(SpriteOf(shown), "set_bg03");
    EXPECT_EQ(SpriteOf(change), "set_bg03");
    for (int tap = 0; tap < tested.taps; ++tap) Click(app, tested.control);
    EXPECT_EQ(store->GetInt(tested.key, -1), tested.stored);
    EXPECT_EQ(SpriteOf(change), tested.endSprite);
    // The first tap's fade, completed by the second after the store flipped back, gave the switch
    // the stored state: on, as before.
    EXPECT_EQ(SpriteOf(shown), "set_bg03");
    EXPECT_LT(change->color().a, 1.0f);
    app.RunSeconds(SettingsRoot::kChangeTime + 0.02);
    EXPECT_EQ(SpriteOf(shown), tested.endSprite);
    EXPECT_EQ(SpriteOf(change), tested.endSprite);
    EXPECT_EQ(change->color().a, 1.0f);
  }
}

// GIVEN a fresh player's settings screen WHEN vibration is turned off, on and off again THEN only
// turning it on asks the host for a vibration, a light one of 20 ms.
TEST_F(SettingsTest, GivenVibration_WhenTurnedOffAndOn_ThenOnlyTurningItOnVibratesLightly) {
  OpenSettings();
  Click(app, "vibrateButton");
  EXPECT_TRUE(Vibrations().empty());
  Click(app, "vibrateButton");
  EXPECT_EQ(Vibrations(), std::vector<std::string>{"20"});
  Click(app, "vibrateButton");
  EXPECT_EQ(Vibrations(), std::vector<std::string>{"20"});
}

// GIVEN a fresh player whose system prefers reduced motion, or who asked for it for this run WHEN
// the settings screen opens THEN the motion switch shows off; WHEN it is tapped THEN motion is full,
// the switch stores on and shows it; and after a reload of the game scene, which still hears the
// system, the player's choice stands.
TEST_F(SettingsTest, GivenReducedMotionAskedFor_WhenTheMotionSwitchIsTapped_ThenMotionIsFullAndAReloadKeepsIt) {
  for (const bool fromTheRun : {false, true}) {
    SCOPED_TRACE(fromTheRun ? "asked for by the run" : "preferred by the system");
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    ReducedMotion::SetSystemPreference(!fromTheRun);
    if (fromTheRun) ReducedMotion::AskForThisRun();
    SettingsRoot& settings = OpenSettings();
    EXPECT_TRUE(ReducedMotion::IsOn());
    EXPECT_EQ(SpriteOf(settings.motionSwitch), "set_bg04");
    Click(app, "motionButton");
    app.RunSeconds(SettingsRoot::kChangeTime + 0.02);
    EXPECT_FALSE(ReducedMotion::IsOn());
    EXPECT_EQ(store->GetInt("motion_switch", -1), 1);
    EXPECT_EQ(SpriteOf(settings.motionSwitch), "set_bg03");

    Rebuild();
    UIManager::Instance()->ShowSettingsRoot();
    Settle();
    EXPECT_FALSE(ReducedMotion::IsOn());
    EXPECT_EQ(SpriteOf(UIManager::Instance()->settingsRoot->motionSwitch), "set_bg03");
  }
}

// GIVEN the settings screen with sensitivity 0.5 WHEN its panel is dragged (the drag taken once the
// pointer has moved 20 pixels) a further 40 or 50 pixels left, or 80 right THEN 40 moves the panel
// with the pointer and springs back on release, 50 closes the screen, and to the right the panel
// never passes its resting place.
TEST_F(SettingsTest, GivenThePanel_WhenDragged_ThenFortyPixelsLeftSpringBackFiftyCloseAndRightStaysPut) {
  struct Case {
    float pixels;  // beyond the start of the drag; negative to the left
    float panelMoved;
    bool open;
  };
  const Case cases[] = {{-40.0f, -40.0f, true}, {-50.0f, -50.0f, false}, {80.0f, 0.0f, true}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.pixels);
    SettingsRoot& settings = OpenSettings();
    ASSERT_EQ(settings.sensitivity, 0.5f);
    ASSERT_EQ(PanelX(settings), settings.targetX);
    engine::Input& input = engine::Input::Current();
    // The panel's lower half, below the switches.
    const engine::Rect panel = settings.board->rectTransform()->WorldRect();
    const engine::Vector2 press{panel.center().x, panel.y + panel.height * 0.25f};
    const float side = tested.pixels < 0.0f ? -1.0f : 1.0f;
    const engine::Vector2 begun = press + engine::Vector2(side * 20.0f, 0.0f);
    input.PointerDown(press.x, press.y);
    app.RunFrames(1);
    input.PointerMove(begun.x, begun.y);
    app.RunFrames(1);
    ASSERT_TRUE(settings.isDrag);
    EXPECT_EQ(settings.begin_position, engine::Vector3(begun, 0.0f));
    input.PointerMove(begun.x + tested.pixels, begun.y + 3.0f);
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(PanelX(settings), settings.targetX + tested.panelMoved);
    input.PointerUp(begun.x + tested.pixels, begun.y + 3.0f);
    app.RunFrames(1);
    Settle();
    EXPECT_EQ(settings.gameObject().activeSelf(), tested.open);
    EXPECT_FLOAT_EQ(PanelX(settings), tested.open ? settings.targetX : SettingsRoot::kOffscreenX);
  }
}

}  // namespace
}  // namespace board_testing
