// The screen manager in the running game scene: the back key's walk over the screens, popups and
// side screens opened while they are still closing, and the refusal shake.
#include <functional>
#include <map>
#include <string>

#include "board/BoardFixture.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimationValue.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class ScreenManagerTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
    Start();
  }

  static UIManager& Screens() { return *UIManager::Instance(); }

  // The back key goes down in the next frame.
  void BackKey() {
    engine::Input::Current().KeyDown(engine::Key::Escape);
    app.RunFrames(1);
  }
  // Long enough for every drop and slide to end.
  void Settle() { app.RunSeconds(AnimationValue::Instance()->ui_pop_time + AnimationValue::Instance()->ui_cover_time); }

  // The screens that are shown, by field name.
  static std::vector<std::string> ShownScreens() {
    const UIManager& screens = Screens();
    const std::map<std::string, const engine::Component*> all = {
        {"completeRoot", screens.completeRoot.Get()},   {"settingsRoot", screens.settingsRoot.Get()},
        {"handbookRoot", screens.handbookRoot.Get()},   {"exitPopRoot", screens.exitPopRoot.Get()},
        {"ratePopRoot", screens.ratePopRoot.Get()},     {"preRatePopRoot", screens.preRatePopRoot.Get()},
        {"feedbackPopRoot", screens.feedbackPopRoot.Get()}, {"notReadyPopRoot", screens.notReadyPopRoot.Get()},
        {"giftPopRoot", screens.giftPopRoot.Get()},     {"adRoot", screens.adRoot.Get()},
    };
    std::vector<std::string> shown;
    for (const auto& [name, screen] : all) {
      if (screen->gameObject().activeSelf()) shown.push_back(name);
    }
    return shown;
  }
};

// GIVEN what is open WHEN the back key goes down THEN the topmost popup or side screen closes, or
// with none open the exit popup drops in; the HUD, the complete screen and the ad overlay never
// take the key, and an active child without a screen base is passed over.
TEST_F(ScreenManagerTest, GivenWhatIsOpen_WhenTheBackKeyGoesDown_ThenTheTopmostClosableScreenCloses) {
  struct Case {
    const char* open;
    std::function<void(UIManager&)> setUp;
    std::vector<std::string> shownBefore;
    std::vector<std::string> shownAfter;
  };
  const Case cases[] = {
      {"only the HUD", [](UIManager&) {}, {}, {"exitPopRoot"}},
      {"the exit popup", [](UIManager& s) { s.Exit(); }, {"exitPopRoot"}, {}},
      {"the complete screen", [](UIManager& s) { s.Complete(); }, {"completeRoot"}, {"completeRoot", "exitPopRoot"}},
      {"settings", [](UIManager& s) { s.ShowSettingsRoot(); }, {"settingsRoot"}, {}},
      {"the handbook under the ad overlay, which hides itself meanwhile",
       [](UIManager& s) {
         s.ShowHandbook();
         s.adRoot->gameObject().SetActive(true);
       },
       {"adRoot", "handbookRoot"},
       {}},
      {"the gift popup over the handbook, once its interface shows",
       [this](UIManager& s) {
         s.ShowHandbook();
         s.Gift(3);
         app.RunSeconds(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.1);
       },
       {"giftPopRoot", "handbookRoot"},
       {"handbookRoot"}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.open);
    Rebuild();
    tested.setUp(Screens());
    Settle();
    ASSERT_EQ(ShownScreens(), tested.shownBefore);
    BackKey();
    Settle();
    EXPECT_EQ(ShownScreens(), tested.shownAfter);
    EXPECT_TRUE(Screens().gameRoot->gameObject().activeSelf());
  }
}

// GIVEN a popup or a side screen closing WHEN it is opened again halfway THEN the close is cut
// short (the screen hidden) and the screen comes in again from its start, ending shown and at rest.
TEST_F(ScreenManagerTest, GivenAScreenClosing_WhenOpenedAgain_ThenItComesInAgainAndStaysShown) {
  struct Case {
    const char* screen;
    std::function<void()> open;
    std::function<void()> close;
    BaseRoot* root;
    std::function<float()> place;  // the panel's place along its way in
    float entering;
    float resting;
  };
  UIManager& screens = Screens();
  ExitPopRoot& exit = *screens.exitPopRoot;
  SettingsRoot& settings = *screens.settingsRoot;
  const Case cases[] = {
      {"exit popup", [&] { screens.Exit(); }, [&] { exit.Close(); }, &exit,
       [&] { return exit.board->transform().localPosition().y; }, exit.targetY + 1000.0f, exit.targetY},
      {"settings", [&] { screens.ShowSettingsRoot(); }, [&] { settings.Close(); }, &settings,
       [&] { return settings.board->rectTransform()->anchoredPosition().x; }, SettingsRoot::kOffscreenX, settings.targetX},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.screen);
    tested.open();
    Settle();
    tested.close();
    app.RunFrames(6);
    tested.open();
    EXPECT_TRUE(tested.root->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tested.place(), tested.entering);
    Settle();
    EXPECT_TRUE(tested.root->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tested.place(), tested.resting);
  }
  EXPECT_FALSE(settings.isMove);
  EXPECT_EQ(exit.cover->color(), (engine::Color{1, 1, 1, 1}));
}

// GIVEN a refused control WHEN the shake is asked for twice within 0.2 s THEN both shakes run at
// once on it, and it ends at rest.
TEST_F(ScreenManagerTest, GivenTwoRefusalsWithinTheShake_ThenTwoShakesRunAtOnce) {
  engine::Transform& control = Screens().gameRoot->undoButton->transform();
  Screens().ButtonWrong(control);
  app.RunSeconds(0.1);
  Screens().ButtonWrong(control);
  app.RunSeconds(0.05);
  EXPECT_NE(control.localEulerAngles(), engine::Vector3(0.0f));
  EXPECT_EQ(engine::tween::CompleteTweensOf(control), 2);
  const engine::Vector3 rest = control.localEulerAngles();
  EXPECT_NEAR(glm::length(rest - glm::round(rest / 360.0f) * 360.0f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace board_testing
