// Closing the packed suitcase with taps on the board's tap control (which lets swipes through to
// the tiles): which taps count, the car's clips, and the complete screen once the car has left.
#include "BoardFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "presentation/AnimationValue.h"
#include "presentation/ResourceManager.h"
#include "screens/Test.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class ClosingTest : public BoardTest {
 protected:
  // Two suitcase halves side by side on level index 5; the left one shut onto the right packs
  // everything.
  GameManager& PackTheSuitcase() {
    UseLevels(Grid({"0,0,-1,-1"}));
    SetProgress(5);
    store->SetInt("has_rate", 1);
    GameManager& board = Start();
    // Swiped through the tap control that lies over the board.
    const TouchArea& lid = *TileAt(board, 0, 0);
    const engine::Vector3 top = lid.transform().position() + engine::Vector3(0.0f, lid.Thickness(), 0.0f);
    const engine::Vector2 press(engine::Camera::Main()->WorldToScreenPoint(top));
    engine::Input& input = engine::Input::Current();
    input.PointerDown(press.x, press.y);
    app.RunFrames(1);
    for (const float x : {20.0f, 40.0f, 60.0f}) {
      input.PointerMove(press.x + x, press.y);
      app.RunFrames(1);
    }
    input.PointerUp(press.x + 60.0f, press.y);
    app.RunFrames(1);
    EXPECT_TRUE(board.getGameComplete());
    return board;
  }

  static const std::string& CarClip(GameManager& board) { return board.wiring.car->clipName(); }
  static bool CompleteScreenShown() { return UIManager::Instance()->completeRoot->gameObject().activeSelf(); }
};

// GIVEN the suitcase packed by a swipe through the tap control WHEN tapped while it still jumps into the car THEN nothing counts; once
// it has landed three quick taps play the car's three pressing clips at once, the tap hint does not
// come back after the third, a fourth tap is ignored, the car drives off only when the third shake
// has ended, and the complete screen opens once, 1.5 s later.
TEST_F(ClosingTest, GivenThePackedSuitcase_ThenThreeTapsCloseItAndTheCompleteScreenOpensOnce) {
  GameManager& board = PackTheSuitcase();
  TouchArea& packed = *board.level.finishArea;
  const std::vector<engine::PointerHit> hits = engine::EventSystem::HitsAt({540.0f, 960.0f});
  ASSERT_FALSE(hits.empty());
  ASSERT_NE(hits.front().object->GetComponent<::Test>(), nullptr);  // taps reach the board through it

  Tap();
  EXPECT_EQ(packed.current_touch_num, 0);
  while (packed.target_touch_num == 0 && app.engine().time().time() < 10.0) app.RunFrames(1);
  ASSERT_EQ(packed.target_touch_num, 3);

  const char* clips[] = {"Take 001", "Take 002", "Take 003"};
  for (const char* clip : clips) {
    Tap();
    EXPECT_EQ(CarClip(board), clip);
  }
  Tap();
  EXPECT_EQ(packed.current_touch_num, 3);

  const AnimationValue& tuning = *AnimationValue::Instance();
  // The third shake ends 0.5 s after the third tap, which came a frame before the fourth.
  const double untilShakeEnds = tuning.goods_shake_delay_time + tuning.goods_shake_time - kFrame;
  app.RunSeconds(untilShakeEnds - kFrame);
  EXPECT_EQ(CarClip(board), "Take 003");
  app.RunFrames(1);
  EXPECT_EQ(CarClip(board), "Take 004");
  EXPECT_EQ(Heard(ResourceManager::SoundClose_Path), 3);
  EXPECT_EQ(Heard(ResourceManager::SoundDepart_Path), 1);

  app.RunSeconds(1.5 - kFrame);
  EXPECT_FALSE(CompleteScreenShown());
  app.RunFrames(1);
  EXPECT_TRUE(CompleteScreenShown());
  const GameRoot& hud = *UIManager::Instance()->gameRoot;
  EXPECT_FALSE(hud.guideSeq.IsActive() || hud.guideWaitSeq.IsActive());
  UIManager::Instance()->completeRoot->Close();
  app.RunSeconds(3.0);
  EXPECT_FALSE(CompleteScreenShown());
  EXPECT_EQ(Heard(ResourceManager::SoundDepart_Path), 1);
}

}  // namespace
}  // namespace board_testing
