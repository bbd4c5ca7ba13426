// The screens' endless loops with reduced motion: the complete screen's stars, the gift's turning
// item and the tap prompt's finger stand still once they have come in, where with full motion they
// go on moving; the complete screen's controls still answer from its first second.
#include <functional>
#include <set>
#include <string>

#include "board/BoardFixture.h"
#include "presentation/ReducedMotion.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class StillLoopsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  static std::string Pose(const engine::Ref<engine::GameObject>& node) {
    const engine::Transform& at = node->transform();
    return std::to_string(at.localEulerAngles().z) + "/" + std::to_string(at.localScale().x) + " ";
  }
};

// GIVEN each loop begun with full or reduced motion WHEN it has come in and 3 s pass THEN with full
// motion it shows many states, with reduced motion one.
TEST_F(StillLoopsTest, GivenAnEndlessLoop_WhenMotionIsReduced_ThenItStandsStillOnceItHasComeIn) {
  struct Case {
    const char* loop;
    std::function<void()> begin;        // starts it on a running game scene
    double comeIn;                      // seconds until it has come in
    std::function<std::string()> state;  // what moves in it
  };
  const Case cases[] = {
      {"the complete screen's stars",
       [] {
         GameManager::Instance()->Complete(nullptr);
         UIManager::Instance()->Complete();
       },
       1.05,
       [] {
         const CompleteRoot& screen = *UIManager::Instance()->completeRoot;
         return Pose(screen.starParent) + Pose(screen.star) + Pose(screen.star2);
       }},
      {"the gift's item", [] { UIManager::Instance()->Gift(5); }, GiftPopRoot::kRevealTime + 0.6,
       [] { return Pose(UIManager::Instance()->giftPopRoot->cubeParent); }},
      {"the tap prompt's finger", [] { UIManager::Instance()->gameRoot->HintToPress(); }, 3.75,
       [] {
         const GameRoot& hud = *UIManager::Instance()->gameRoot;
         return hud.fingerImage->sprite().sprite->name + " " + std::to_string(hud.fingerImage->color().a) + " " +
                std::to_string(hud.guidePressEffect->isPlaying());
       }},
  };
  for (const Case& tested : cases) {
    for (const bool reduced : {false, true}) {
      SCOPED_TRACE(std::string(tested.loop) + (reduced ? ", reduced motion" : ", full motion"));
      SetProgress(9);
      Rebuild();
      ReducedMotion::SetSystemPreference(reduced);
      tested.begin();
      app.RunSeconds(tested.comeIn);
      std::set<std::string> states;
      for (int frame = 0; frame < 180; ++frame) {
        states.insert(tested.state());
        app.RunFrames(1);
      }
      if (reduced) {
        EXPECT_EQ(states.size(), 1u) << *states.begin();
      } else {
        EXPECT_GT(states.size(), 2u);
      }
    }
  }
}

// GIVEN the complete screen growing in with reduced motion THEN its controls answer from 1 s, as
// with full motion: the moment the stars have grown in.
TEST_F(StillLoopsTest, GivenTheCompleteScreenWithReducedMotion_ThenItsControlsAnswerFromOneSecond) {
  SetProgress(9);
  GameManager& board = Start();
  ReducedMotion::SetSystemPreference(true);
  board.Complete(nullptr);
  UIManager::Instance()->Complete();
  const CompleteRoot& screen = *UIManager::Instance()->completeRoot;
  app.RunSeconds(1.0 - 1.0 / 60.0);
  EXPECT_FALSE(screen.raycaster->enabled());
  app.RunFrames(1);
  EXPECT_TRUE(screen.raycaster->enabled());
}

}  // namespace
}  // namespace board_testing
