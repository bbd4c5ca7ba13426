// The board with reduced motion: the tutorial's and the hint's hand stand still at the end of their
// swipe, the next level comes in one frame, the completion's camera cuts to its shot instead of
// gliding, effects throw half their particles, and the game plays the same as with full motion.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BoardFixture.h"
#include "engine/media/Camera.h"
#include "engine/ui/Image.h"
#include "presentation/AnimationValue.h"
#include "presentation/ReducedMotion.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class ReducedMotionTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  // The hand's finger or dots, by name, under the hand drawn now.
  std::vector<engine::Image*> HandParts(GameManager& board, const std::string& name) {
    std::vector<engine::Image*> parts;
    engine::GameObject* hand = board.tutorial().guideGroup.Get();
    if (hand == nullptr) return parts;
    for (int child = 0; child < hand->transform().childCount(); ++child) {
      engine::GameObject& part = hand->transform().GetChild(child)->gameObject();
      if (part.name() == name) parts.push_back(part.GetComponent<engine::Image>());
    }
    return parts;
  }

  // Where the finger is, what it shows and how clear it is: one pose of the hand.
  using Pose = std::tuple<engine::Vector2, std::string, float>;
  Pose FingerPose(GameManager& board) {
    const std::vector<engine::Image*> finger = HandParts(board, "finger");
    if (finger.size() != 1) return {};
    return {finger[0]->rectTransform()->anchoredPosition(), finger[0]->sprite().sprite->name, finger[0]->color().a};
  }

  // Plays level index 0 to its complete screen, a frame at a time, and gives the camera's place
  // at every frame from the winning move on.
  std::vector<engine::Vector3> PlayLevel0ToTheCompleteScreen(GameManager& board) {
    app.RunSeconds(0.2);
    board.TryMove(BoardState::CellIndex(0, 2), Direction::Left);
    app.RunSeconds(0.6);
    board.TryMove(BoardState::CellIndex(0, 1), Direction::Down);
    std::vector<engine::Vector3> camera;
    const auto frame = [&] {
      app.RunFrames(1);
      camera.push_back(engine::Camera::Main()->transform().position());
    };
    for (int frames = 0; frames < 600 && board.level().finishArea->target_touch_num == 0; ++frames) frame();
    for (int tap = 0; tap < 3; ++tap) {
      Tap();
      for (int frames = 0; frames < 30; ++frames) frame();
    }
    const CompleteRoot& complete = *UIManager::Instance()->completeRoot;
    for (int frames = 0; frames < 600 && !complete.gameObject().activeSelf(); ++frames) frame();
    return camera;
  }
};

// GIVEN the tutorial's hand on level index 0, or the hint control's on level index 5 WHEN drawn
// with full or reduced motion THEN with full motion it loops its swipe; with reduced motion it
// stands still for good at the end of its swipe, pressing, every dot shown at full size.
TEST_F(ReducedMotionTest, GivenTheTutorialsOrTheHintsHand_WhenDrawnWithReducedMotion_ThenItStandsStillAtTheSwipesEnd) {
  struct Case {
    int level;
    bool reduced;
  };
  const Case cases[] = {{0, false}, {0, true}, {5, false}, {5, true}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::Message() << "level " << tested.level << (tested.reduced ? ", reduced" : ", full"));
    SetProgress(tested.level);
    GameManager& board = Rebuild();
    ReducedMotion::SetSystemPreference(tested.reduced);
    app.RunSeconds(0.2);
    if (tested.level == 5) board.Hint();
    ASSERT_TRUE(board.tutorial().guideGroup);
    EXPECT_EQ(board.tutorial().fromHintControl, tested.level == 5);
    EXPECT_EQ(board.tutorial().guideSeq.IsActive(), !tested.reduced);
    std::set<std::string> poses;
    for (int frame = 0; frame < 180; ++frame) {
      const auto [at, sprite, alpha] = FingerPose(board);
      poses.insert(std::to_string(at.x) + "," + std::to_string(at.y) + " " + sprite + " " + std::to_string(alpha));
      app.RunFrames(1);
    }
    if (!tested.reduced) {
      EXPECT_GT(poses.size(), 10u);
      continue;
    }
    ASSERT_EQ(poses.size(), 1u);
    const auto [at, sprite, alpha] = FingerPose(board);
    // The finger's start and the four dot spacings of its swipe, toward the swipe's direction.
    const engine::Vector2 swipe = BoardInput::ScreenToward(board.tutorial().guideDirection);
    EXPECT_NEAR(at.x, 79.5f + swipe.x * 180.0f, 1e-3f);
    EXPECT_NEAR(at.y, -59.6f + swipe.y * 180.0f, 1e-3f);
    EXPECT_EQ(sprite, "game_hand02");
    EXPECT_EQ(alpha, 1.0f);
    const std::vector<engine::Image*> dots = HandParts(board, "point");
    EXPECT_EQ(dots.size(), 5u);
    for (engine::Image* dot : dots) {
      EXPECT_EQ(dot->color().a, 1.0f);
      EXPECT_EQ(dot->transform().localScale(), engine::Vector3(1.0f));
    }
  }
}

// GIVEN the hint control's hand WHEN reduced motion is turned on, and off again THEN in the next
// frame the same hand over the same swipe stands still, and then loops again.
TEST_F(ReducedMotionTest, GivenAHand_WhenReducedMotionTurnsOnAndOff_ThenTheNextFrameDrawsItStillAndThenLoopingAgain) {
  SetProgress(5);
  GameManager& board = Start();
  app.RunSeconds(0.2);
  board.Hint();
  ASSERT_TRUE(board.tutorial().guideSeq.IsActive());
  const TouchArea* tile = board.tutorial().guideArea.Get();
  const Direction direction = board.tutorial().guideDirection;
  for (const bool reduced : {true, false}) {
    SCOPED_TRACE(reduced);
    ReducedMotion::SetSystemPreference(reduced);
    app.RunFrames(1);
    EXPECT_EQ(board.tutorial().guideSeq.IsActive(), !reduced);
    EXPECT_EQ(board.tutorial().guideArea.Get(), tile);
    EXPECT_EQ(board.tutorial().guideDirection, direction);
    EXPECT_TRUE(board.tutorial().fromHintControl);
  }
}

// GIVEN a level change, from level index 9 to 10 (a new room colour), with full or reduced motion
// THEN both end the same way: the old tiles gone, the new ones where the old ones stood and at
// rest, the camera on the new framing, the room in its new colours; with reduced motion all of it
// is there in the first frame, and no tile wobbles into place.
TEST_F(ReducedMotionTest, GivenALevelChange_WhenMotionIsReduced_ThenItEndsInOneFrameAsTheGlideEnds) {
  struct Ending {
    engine::Vector3 camera;
    engine::Color background;
    std::vector<engine::Vector3> tiles;
  };
  const auto change = [this](bool reduced, bool oneFrame) {
    SetProgress(9);
    GameManager& board = Rebuild();
    ReducedMotion::SetSystemPreference(reduced);
    const std::vector<engine::Ref<TouchArea>> oldTiles = board.level().touchAreaList;
    board.NextLevel();
    app.RunFrames(1);
    if (!oneFrame) app.RunSeconds(1.5);
    for (const engine::Ref<TouchArea>& old : oldTiles) EXPECT_FALSE(old) << "an old tile is still there";
    EXPECT_FALSE(board.IsMoving());
    Ending ending;
    ending.camera = engine::Camera::Main()->transform().position();
    ending.background = engine::Camera::Main()->backgroundColor();
    for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
      ending.tiles.push_back(tile->transform().position());
      if (reduced) {
        EXPECT_EQ(tile->parentTransform->localEulerAngles(), engine::Vector3(0.0f)) << tile->gameObject().name();
      }
    }
    return ending;
  };
  const Ending glided = change(false, false);
  const Ending cut = change(true, true);
  EXPECT_EQ(cut.camera, glided.camera);
  EXPECT_EQ(cut.background, glided.background);
  EXPECT_EQ(cut.tiles, glided.tiles);
  // After one frame the glide has only begun.
  SetProgress(9);
  GameManager& board = Rebuild();
  ReducedMotion::SetSystemPreference(false);
  board.NextLevel();
  app.RunFrames(1);
  EXPECT_TRUE(board.IsMoving());
  EXPECT_NE(engine::Camera::Main()->transform().position(), glided.camera);
}

// GIVEN level index 0 played to its complete screen with full and with reduced motion THEN with
// reduced motion the camera cuts once to the completion's shot and stays there (no glide, no
// swing round the suitcase, no punch at the taps), while the game is the same: the complete screen
// opens at the same moment with the same reward, the same sounds and vibrations, and continuing
// pays the same coins and brings the same next level.
TEST_F(ReducedMotionTest, GivenLevel0PlayedWithReducedMotion_ThenTheCameraCutsOnceAndTheGameIsTheSame) {
  struct Run {
    double completeAt;  // seconds from the level's start
    int reward;
    std::vector<std::string> sounds;
    int vibrations;
    int coins;
    std::vector<int> nextTypes;
  };
  const auto play = [this](bool reduced) {
    store = std::make_shared<engine::MemoryStore>();
    store->SetInt("has_rate", 1);
    GameData::Instance().SetStore(store);
    engine::Random::Seed(7);
    GameManager& board = Rebuild();
    ReducedMotion::SetSystemPreference(reduced);
    const double started = app.engine().time().time();
    const std::size_t soundsBefore = engine::RecordingAudioOutput::Started(*sounds).size();
    const int vibrationsBefore = CallsOf("vibrate");
    const std::vector<engine::Vector3> camera = PlayLevel0ToTheCompleteScreen(board);
    const std::set<std::tuple<float, float, float>> places = [&] {
      std::set<std::tuple<float, float, float>> distinct;
      for (const engine::Vector3& at : camera) distinct.insert({at.x, at.y, at.z});
      return distinct;
    }();
    if (reduced) {
      EXPECT_EQ(places.size(), 1u) << "the camera moved after its cut";
      EXPECT_EQ(engine::Camera::Main()->fieldOfView(), 60.0f);
    } else {
      EXPECT_GT(places.size(), 10u);
    }
    Run run;
    run.completeAt = app.engine().time().time() - started;
    CompleteRoot& complete = *UIManager::Instance()->completeRoot;
    run.reward = complete.additional_gem_num;
    const std::vector<std::string> heard = engine::RecordingAudioOutput::Started(*sounds);
    run.sounds.assign(heard.begin() + static_cast<std::ptrdiff_t>(soundsBefore), heard.end());
    run.vibrations = CallsOf("vibrate") - vibrationsBefore;
    app.RunSeconds(1.0);
    complete.Continue();
    app.RunFrames(1);
    run.coins = GameData::Instance().getCoinNum();
    for (const engine::Ref<TouchArea>& tile : GameManager::Instance()->level().touchAreaList) {
      run.nextTypes.push_back(tile->Type());
    }
    return run;
  };
  const Run full = play(false);
  const Run reduced = play(true);
  EXPECT_GT(full.completeAt, 4.0);
  EXPECT_NEAR(reduced.completeAt, full.completeAt, 1e-9);
  EXPECT_GT(full.reward, 0);
  EXPECT_EQ(reduced.reward, full.reward);
  EXPECT_EQ(reduced.sounds, full.sounds);
  EXPECT_EQ(reduced.vibrations, full.vibrations);
  EXPECT_EQ(reduced.coins, full.coins);
  EXPECT_EQ(reduced.nextTypes, full.nextTypes);
}

// GIVEN a move on level index 3 with full or reduced motion WHEN its stack effect bursts THEN it
// throws all of its 46 sparks, or half of each burst's, rounded up: 23.
TEST_F(ReducedMotionTest, GivenAMovesStackEffect_WhenMotionIsReduced_ThenItThrowsHalfTheSparks) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    SetProgress(3);
    GameManager& board = Rebuild();
    ReducedMotion::SetSystemPreference(reduced);
    app.RunSeconds(0.2);
    const std::optional<std::vector<BoardMove>> line = board.WinningLine();
    ASSERT_TRUE(line);
    ASSERT_GT(line->size(), 1u);
    const BoardMove first = line->front();
    TouchArea* receiving = board.TileAt(BoardState::Neighbour(first.cell, first.direction));
    ASSERT_NE(receiving, nullptr);
    board.TryMove(first.cell, first.direction);
    std::size_t sparks = 0;
    for (int frame = 0; frame < 60 && sparks == 0; ++frame) {
      app.RunFrames(1);
      for (int child = 0; child < receiving->transform().childCount(); ++child) {
        engine::Transform& effect = *receiving->transform().GetChild(child);
        for (int burst = 0; burst < effect.childCount(); ++burst) {
          const engine::GameObject& part = effect.GetChild(burst)->gameObject();
          for (const engine::ParticleEffect* each : part.GetComponents<engine::ParticleEffect>()) sparks += each->particles().size();
        }
      }
    }
    EXPECT_EQ(sparks, reduced ? 23u : 46u);
  }
}

}  // namespace
}  // namespace board_testing
