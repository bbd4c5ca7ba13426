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
  TouchArea& packed = *board.level().finishArea;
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

// GIVEN the suitcase packed WHEN the lid has shut THEN a strap lies across the lid's top, carried by
// an object at the world origin, unturned, with its corners on the lid; frame by frame through the
// jump into the car its plate is where the corners are, flat on top of the lid; in the car, at
// rest, its mesh stays as it is; and it goes when the next level clears the old tiles away.
TEST_F(ClosingTest, GivenThePackedSuitcase_ThenItsStrapFollowsTheLidIntoTheCarUntilTheLevelIsCleared) {
  GameManager& board = PackTheSuitcase();
  TouchArea& packed = *board.level().finishArea;
  EXPECT_FALSE(packed.strap);  // the lid is still turning over
  while (!packed.strap && app.engine().time().time() < 2.0) app.RunFrames(1);
  ASSERT_TRUE(packed.strap);
  const engine::Ref<DrawMesh> strap = packed.strap;
  EXPECT_EQ(strap->transform().localToWorldMatrix(), engine::Matrix4(1.0f));
  for (const engine::Ref<engine::Transform>* point : {&strap->point1, &strap->point2, &strap->point3, &strap->point4}) {
    ASSERT_TRUE(*point);
    EXPECT_EQ((*point)->parent(), packed.top.Get());
  }

  bool landed = false;
  for (int frame = 0; frame < 120 && !landed; ++frame) {
    app.RunFrames(1);
    landed = packed.target_touch_num == 3;
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_NE(strap->mesh, nullptr);
    const std::vector<engine::Vector3>& plate = strap->mesh->vertices();
    const engine::Vector3 outer = plate[0];
    const engine::Vector3 inner = plate[4];
    EXPECT_LT(glm::length((outer + inner) / 2.0f - strap->point1->position()), 1e-4f);
    EXPECT_NEAR(glm::length(outer - inner), strap->thickness, 1e-4f);
    // Flat on the lid's outer face (the lid lies upside down: its origin is on top), within the few
    // millimetres by which the landing bump squashes and stretches the gap under it; a frame
    // behind, it would be centimetres off.
    EXPECT_GT(std::abs(glm::normalize(outer - inner).y), 0.99f);
    EXPECT_NEAR(std::min(outer.y, inner.y), packed.top->position().y, 5e-3f);
  }
  ASSERT_TRUE(landed);
  const engine::Vector3 bed = board.wiring.car_container->position();
  EXPECT_LT(glm::length(engine::Vector2(strap->point1->position().x - bed.x, strap->point1->position().z - bed.z)), 1.0f);

  app.RunSeconds(1.0);  // the car's bounce under the landing is over
  const std::uint64_t still = strap->mesh->version();
  app.RunFrames(30);
  EXPECT_EQ(strap->mesh->version(), still);

  board.NextLevel();
  const AnimationValue& tuning = *AnimationValue::Instance();
  app.RunSeconds(tuning.camera_next_level_time1 + tuning.camera_next_level_time2 + 0.1);
  EXPECT_FALSE(strap);
}

}  // namespace
}  // namespace board_testing
