// The in-game HUD in the running game scene: its layout per level index, the tap hint's timing,
// the closing taps' effect on the finger loop, and the attention loops of the undo control.
#include "board/BoardFixture.h"
#include "engine/tween/Tweens.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class HudTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  static GameRoot& Hud() { return *UIManager::Instance()->gameRoot; }
  template <class Widget>
  static bool Shown(const engine::Ref<Widget>& widget) {
    return widget->gameObject().activeSelf();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
  // The finger loop runs: its burst and finger are shown and the loop is going.
  static bool FingerLoops() { return Shown(Hud().guidePressEffect) && Hud().guideSeq.IsActive(); }
};

// GIVEN each level index WHEN the HUD starts the level THEN the tip shows on 0 … 2 (fading in
// from 0.5 s to 1 s), the bottom group from 3, the hint control from 5, the handbook control from
// 10, and the caption reads the word over the stage number.
TEST_F(HudTest, GivenALevelIndex_ThenTheHudShowsItsControlsAndCaption) {
  struct Case {
    int level;
    bool tip;
    bool bottomGroup;
    bool hint;
    bool handbook;
    const char* caption;
  };
  const Case cases[] = {
      {0, true, false, false, false, "STAGE\n1"}, {2, true, false, false, false, "STAGE\n3"},
      {3, false, true, false, false, "STAGE\n4"}, {4, false, true, false, false, "STAGE\n5"},
      {5, false, true, true, false, "STAGE\n6"},  {9, false, true, true, false, "STAGE\n10"},
      {10, false, true, true, true, "STAGE\n11"},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    Rebuild();
    GameRoot& hud = Hud();
    EXPECT_EQ(Shown(hud.tipImage), tested.tip);
    EXPECT_EQ(Shown(hud.bottomGroup), tested.bottomGroup);
    EXPECT_EQ(Shown(hud.hintButton), tested.hint);
    EXPECT_EQ(Shown(hud.handbookButton), tested.handbook);
    EXPECT_FALSE(Shown(hud.lostNotice));
    EXPECT_FALSE(Shown(hud.pressImage));
    EXPECT_EQ(hud.levelText->text(), tested.caption);
    if (!tested.tip) continue;
    app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hud.tipImage->color().a, 0.0f);
    app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hud.tipImage->color().a, 1.0f);
  }
}

// GIVEN a packed suitcase on level index 4 and on 5 WHEN the HUD asks for taps THEN the bottom
// group and the tip go, the prompt fades in from 1.5 s, and the finger loop joins it at 1.5 s on
// level 4 but only at 3.5 s on level 5.
TEST_F(HudTest, GivenThePackedSuitcase_ThenTheFingerJoinsThePromptLaterFromLevel5) {
  struct Case {
    int level;
    double fingerAt;
  };
  for (const Case& tested : {Case{4, 1.5}, Case{5, 3.5}}) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    Rebuild();
    GameRoot& hud = Hud();
    UIManager::Instance()->TapToPress();
    EXPECT_FALSE(Shown(hud.bottomGroup));
    EXPECT_FALSE(Shown(hud.tipImage));
    EXPECT_TRUE(Shown(hud.pressImage) && Shown(hud.cover));
    EXPECT_FLOAT_EQ(hud.pressImage->color().a, 0.0f);
    app.RunSeconds(tested.fingerAt - 1.0 / 60.0);
    EXPECT_FALSE(FingerLoops());
    app.RunFrames(1);
    EXPECT_TRUE(FingerLoops());
    app.RunSeconds(2.0 - tested.fingerAt + 0.5);
    EXPECT_FLOAT_EQ(hud.pressImage->color().a, 1.0f);
  }
}

// GIVEN the finger loop running WHEN three taps come 0.5 s apart THEN each hides the prompt and the
// finger; after the first two the finger comes back 2 s after the latest tap, after the third never.
TEST_F(HudTest, GivenThreeTaps_ThenTheFingerComesBackAfterTheFirstTwoOnly) {
  SetProgress(4);
  Start();
  GameRoot& hud = Hud();
  hud.HintToPress();
  app.RunSeconds(2.0);
  ASSERT_TRUE(FingerLoops());
  hud.Press(false);
  EXPECT_FALSE(Shown(hud.pressImage) || Shown(hud.guidePressEffect));
  app.RunSeconds(0.5);
  hud.Press(false);
  app.RunSeconds(2.0 - 1.0 / 60.0);
  EXPECT_FALSE(FingerLoops());  // the second tap restarted the wait
  app.RunFrames(1);
  EXPECT_TRUE(FingerLoops());
  EXPECT_FALSE(Shown(hud.pressImage));  // only the finger comes back
  hud.Press(true);
  app.RunSeconds(5.0);
  EXPECT_FALSE(FingerLoops());
  EXPECT_FALSE(Shown(hud.guidePressEffect));
}

// GIVEN the undo control asked to call attention twice THEN one attention loop runs; WHEN it is
// then made unusable THEN the loop stops with the control at its own size and its highlight hidden.
TEST_F(HudTest, GivenUndoAttentionAskedTwice_ThenOneLoopRunsUntilTheControlIsUnusable) {
  Start();
  GameRoot& hud = Hud();
  engine::Transform& undo = hud.undoButton->transform();
  hud.UpdateUndoButton(true, true);
  app.RunSeconds(0.2);
  hud.UpdateUndoButton(true, true);
  EXPECT_EQ(engine::tween::KillTweensOf(undo), 1);
  EXPECT_EQ(engine::tween::KillTweensOf(*hud.undoButtonCover), 1);

  hud.UpdateUndoButton(true, true);
  app.RunSeconds(0.45);
  EXPECT_GT(undo.localScale().x, 1.0f);
  EXPECT_TRUE(Shown(hud.undoButtonCover));
  hud.UpdateUndoButton(false, true);
  EXPECT_FALSE(hud.undoButton->interactable());
  EXPECT_EQ(undo.localScale(), engine::Vector3(1.0f));
  EXPECT_FALSE(Shown(hud.undoButtonCover));
  EXPECT_EQ(hud.undoButtonCover->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(engine::tween::KillTweensOf(undo) + engine::tween::KillTweensOf(*hud.undoButtonCover), 0);
}

}  // namespace
}  // namespace board_testing
