// The flow of play: moving on to the next level, its slide-in, and the pacing of interstitials.
#include "BoardFixture.h"
#include "board/Framing.h"
#include "engine/media/Camera.h"
#include "presentation/AnimationValue.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// GIVEN a finished level WHEN the next one is laid out THEN the new tiles stand beside the old
// ones and keep still until the camera arrives; after the slide-in the old objects are back in
// their pools, the old tiles are gone and the new board stands where the old one stood.
TEST_F(BoardTest, GivenALevelChange_ThenTheNewTilesWobbleOnlyAfterTheCameraArrives) {
  SetProgress(6);
  GameManager& board = Start();
  const std::vector<engine::Ref<TouchArea>> oldTiles = board.level().touchAreaList;
  const AnimationValue& tuning = *AnimationValue::Instance();
  const double slide = tuning.camera_next_level_time1 + tuning.camera_next_level_time2;
  ASSERT_GT(slide, 0.1);

  board.NextLevel();
  EXPECT_EQ(board.level().level_num, 7);
  const engine::Vector3 laidOut = board.level().touchAreaList.front()->transform().position();
  EXPECT_NEAR(laidOut.x, tuning.camera_next_level_distance - 1.5f + board.level().touchAreaList.front()->Index().second,
              1e-4f);
  app.RunSeconds(slide - 0.05);
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    EXPECT_EQ(tile->parentTransform->localEulerAngles(), engine::Vector3(0.0f)) << tile->gameObject().name();
  }
  for (const engine::Ref<TouchArea>& old : oldTiles) EXPECT_TRUE(old) << "recycled before the camera arrived";

  app.RunSeconds(0.1);
  bool wobbling = false;
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    wobbling = wobbling || tile->parentTransform->localEulerAngles() != engine::Vector3(0.0f);
  }
  EXPECT_TRUE(wobbling);
  for (const engine::Ref<TouchArea>& old : oldTiles) EXPECT_FALSE(old) << "an old tile is still there";
  const ObjectManager& pools = ObjectManager::Instance();
  EXPECT_EQ(pools.boxPool.EnableObjList().size(), board.level().suitcaseAreaList.size());
  EXPECT_EQ(pools.boxPool.DisableObjList().size(), 2u);  // the old level's two halves
  EXPECT_NEAR(board.level().touchAreaList.front()->transform().position().x,
              laidOut.x - tuning.camera_next_level_distance, 1e-4f);
  // The camera ends on the new board's framing, moved back with it.
  const float d = tuning.camera_next_level_distance;
  const BoardFraming framing = FrameBoard(board.level().position_x_max - d, board.level().position_x_min - d,
                                          board.level().position_z_max, board.level().position_z_min, 1080.0f, 1920.0f);
  const engine::Vector3 camera = engine::Camera::Main()->transform().position();
  EXPECT_NEAR(camera.x, framing.position.x, 1e-4f);
  EXPECT_NEAR(camera.y, framing.position.y, 1e-4f);
  EXPECT_NEAR(camera.z, framing.position.z, 1e-4f);
  EXPECT_TRUE(Logged("Level", "level_win_1_50", "level_7"));
}

// GIVEN an interstitial ready throughout WHEN levels change THEN the fourth interruption after the
// last closed interstitial requests one, behind the ad overlay, and each further one does too
// until an interstitial closes; on levels below 5 none is requested.
TEST_F(BoardTest, GivenAnInterstitialReady_ThenTheFourthLevelChangeRequestsOne) {
  host->interstitialReady = true;
  SetProgress(10);
  store->SetInt("has_rate", 1);
  GameManager& board = Start();
  for (int change = 1; change <= 3; ++change) {
    board.NextLevel();
    app.RunFrames(1);
  }
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 0);
  board.NextLevel();
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 1);
  EXPECT_TRUE(UIManager::Instance()->adRoot->gameObject().activeSelf());
  EXPECT_TRUE(Logged("Ads_Show", "Ads_show_interstitial", "Ads_show_interstitial"));
  board.NextLevel();
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 2);
  board.ResetInterstitial();
  board.NextLevel();
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 2);
}

TEST_F(BoardTest, GivenThirtySecondsOfPlay_ThenTheNextLevelChangeRequestsOneFromLevel5On) {
  host->interstitialReady = true;
  SetProgress(2, {3, 0});
  GameManager& board = Start();
  app.RunSeconds(30.0);
  EXPECT_GE(board.pacing().game_time, 30.0f);
  board.NextLevel();  // to level 3
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 0);
  store->SetInt("has_rate", 1);
  GameData::Instance().Init();
  board.NextLevel();  // to level 4: rated, so the check runs, but the level is below 5
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 0);
  board.NextLevel();  // to level 5
  EXPECT_EQ(CallsOf("internalShowAdsInterstitial"), 1);
}

TEST_F(BoardTest, GivenNoInterstitialReady_ThenPlayTimeIsNotCounted) {
  GameManager& board = Start();
  app.RunSeconds(1.0);
  EXPECT_EQ(board.pacing().game_time, 0.0f);
  board.InterstitialLoaded();
  app.RunSeconds(1.0);
  EXPECT_NEAR(board.pacing().game_time, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace board_testing
