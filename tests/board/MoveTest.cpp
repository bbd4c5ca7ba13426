// The move and its undo on real boards: heights, hinges and landing places of the flip and of its
// reverse, the tutorial's refusals, animations that overlap, and the completing move.
#include "BoardChecks.h"
#include "BoardFixture.h"
#include "board/TouchAreaParts.h"
#include "engine/media/Camera.h"
#include "presentation/AnimationValue.h"
#include "presentation/AudioManager.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

using engine::Vector3;

struct Swipe {
  int row;
  int column;
  Direction direction;
};

TouchArea* Neighbour(TouchArea& tile, Direction direction) {
  switch (direction) {
    case Direction::Right:
      return tile.rightArea.Get();
    case Direction::Left:
      return tile.leftArea.Get();
    case Direction::Up:
      return tile.upArea.Get();
    case Direction::Down:
      return tile.downArea.Get();
  }
  return nullptr;
}

class MoveTest : public BoardTest {
 protected:
  // A fresh board of `rows` at level index `level`.
  GameManager& Play(std::initializer_list<const char*> rows, int level = 5) {
    UseLevels(Grid(rows));
    SetProgress(level);
    return Rebuild();
  }

  TouchArea& Swiped(GameManager& board, const Swipe& swipe) {
    TouchArea* tile = TileAt(board, swipe.row, swipe.column);
    EXPECT_NE(tile, nullptr);
    board.TryMove(tile->Cell(), swipe.direction);
    return *tile;
  }

  void Settle() { app.RunSeconds(2.0); }

  const AnimationValue& tuning() const { return *AnimationValue::Instance(); }
};

// The worked examples of the move and of its put-back. For each move: the receiving tile's new
// height, what it records and the hinge; the moving stack turns up and over the shared edge and
// lands upside down on top. Its undo flips it back about the same hinge and restores both tiles.
struct WorkedExample {
  const char* name;
  std::initializer_list<const char*> rows;
  std::vector<Swipe> before;
  Swipe move;
  float thickness;
  float added;
  bool closed;
  Vector3 hinge;      // the receiving tile's stack root's space, as the flip starts
  Vector3 landed;     // the moving stack root in that space once the flip has ended
  Vector3 turned;     // its Euler angles there
  Vector3 backFrom;   // the moving stack root in its own tile's space as the put-back starts
  Vector3 backHinge;  // the put-back's hinge in the same space
};

TEST_F(MoveTest, GivenTheWorkedExamples_ThenHeightsHingesAndLandingsAreExactAndUndoRestoresThem) {
  // clang-format off
  const WorkedExample examples[] = {
      {"item onto item", {"-1,-1,-1,-1", "-1,-1,-1,-1", "-1,1,1,-1"}, {}, {2, 1, Direction::Right},
       0.6f, 0.3f, false, {-0.5f, 0.3f, 0.0f}, {0.0f, 0.6f, 0.0f}, {0.0f, 0.0f, -180.0f},
       {1.0f, 0.6f, 0.0f}, {0.5f, 0.3f, 0.0f}},
      {"item onto an open suitcase", {"-1,0,1,-1"}, {}, {0, 2, Direction::Left},
       0.48f, 0.3f, false, {0.5f, 0.24f, 0.0f}, {0.0f, 0.48f, 0.0f}, {0.0f, 0.0f, 180.0f},
       {-1.0f, 0.48f, 0.0f}, {-0.5f, 0.24f, 0.0f}},
      {"item carrying an open half onto a suitcase", {"0,1,0,-1"}, {{0, 0, Direction::Right}}, {0, 1, Direction::Right},
       0.96f, 0.78f, false, {-0.5f, 0.48f, 0.0f}, {0.0f, 0.96f, 0.0f}, {0.0f, 0.0f, -180.0f},
       {1.0f, 0.96f, 0.0f}, {0.5f, 0.48f, 0.0f}},
      {"suitcase onto suitcase", {"0,1,-1,-1", "0,-1,-1,-1"}, {}, {1, 0, Direction::Up},
       0.96f, 0.78f, true, {0.0f, 0.48f, -0.5f}, {0.0f, 0.96f, 0.0f}, {180.0f, 0.0f, 0.0f},
       {0.0f, 0.96f, 1.0f}, {0.0f, 0.48f, 0.5f}},
      {"item onto item, downward", {"-1,-1,-1,1", "-1,-1,-1,1"}, {}, {0, 3, Direction::Down},
       0.6f, 0.3f, false, {0.0f, 0.3f, 0.5f}, {0.0f, 0.6f, 0.0f}, {-180.0f, 0.0f, 0.0f},
       {0.0f, 0.6f, -1.0f}, {0.0f, 0.3f, -0.5f}},
  };
  // clang-format on
  for (const WorkedExample& example : examples) {
    SCOPED_TRACE(example.name);
    GameManager& board = Play(example.rows);
    for (const Swipe& swipe : example.before) Swiped(board, swipe);
    Settle();
    const std::vector<TileSnapshot> start = Snapshot(board);
    TouchArea& moving = *TileAt(board, example.move.row, example.move.column);
    TouchArea& receiving = *Neighbour(moving, example.move.direction);
    const int count = receiving.CubeCount() + moving.CubeCount();
    engine::Transform& stack = *moving.parentTransform;

    Swiped(board, example.move);
    EXPECT_TRUE(moving.IsEmpty());
    EXPECT_NEAR(receiving.Thickness(), example.thickness, kTolerance);
    EXPECT_NEAR(receiving.arrivalList().back().additionalThickness, example.added, kTolerance);
    EXPECT_EQ(receiving.arrivalList().back().additionalCubeCount, moving.CubeCount());
    EXPECT_EQ(receiving.CubeCount(), count);
    EXPECT_EQ(receiving.IsClosed(), example.closed);
    EXPECT_EQ(board.touchRecordList().back(), &receiving);
    EXPECT_TRUE(TileInvariantsHold(board));
    engine::Transform& hinge = *stack.parent();
    EXPECT_EQ(hinge.parent(), receiving.parentTransform.Get());
    EXPECT_TRUE(Near(hinge.localPosition(), example.hinge))
        << hinge.localPosition().x << " " << hinge.localPosition().y;
    app.RunSeconds(tuning().flip_time / 2.0);
    EXPECT_GT(stack.position().y, hinge.position().y) << "the stack turns under the floor";
    Settle();
    EXPECT_EQ(stack.parent(), receiving.parentTransform.Get());
    EXPECT_TRUE(Near(stack.localPosition(), example.landed));
    EXPECT_TRUE(engine::SameRotation(stack.localRotation(), engine::QuaternionFromEuler(example.turned)));

    board.UnDo(false);
    EXPECT_FALSE(moving.IsEmpty());
    engine::Transform& backHinge = *stack.parent();
    EXPECT_EQ(backHinge.parent(), &moving.transform());
    EXPECT_TRUE(Near(backHinge.localPosition(), example.backHinge));
    EXPECT_TRUE(Near(moving.transform().InverseTransformPoint(stack.position()), example.backFrom));
    app.RunSeconds(tuning().flip_time / 2.0);
    EXPECT_GT(stack.position().y, backHinge.position().y) << "the stack turns back under the floor";
    Settle();
    EXPECT_TRUE(SameTiles(start, Snapshot(board)));
  }
}

// GIVEN the tutorial levels WHEN a suitcase is shut before everything is inside, or an open half is
// turned onto furniture THEN the move flips, wobbles and is undone by itself; from level 5 on the
// same move stays.
TEST_F(MoveTest, GivenTheTutorial_ThenItsRefusedMovesFlipWobbleAndAreUndoneWhileLaterLevelsKeepThem) {
  struct Refusal {
    const char* name;
    std::initializer_list<const char*> rows;
    Swipe move;
  };
  const Refusal refusals[] = {
      {"an open half onto furniture", {"0,1,0,-1"}, {0, 0, Direction::Right}},
      {"a suitcase shut too early", {"0,0,1,-1"}, {0, 0, Direction::Right}},
  };
  for (const Refusal& refusal : refusals) {
    for (const int level : {0, 1, 2, 3, 4, 5, 12}) {
      SCOPED_TRACE(std::string(refusal.name) + ", level " + std::to_string(level));
      const bool tutorial = level < 5;
      GameManager& board = Play(refusal.rows, level);
      const std::vector<TileSnapshot> start = Snapshot(board);
      TouchArea& moving = Swiped(board, refusal.move);
      TouchArea& receiving = *TileAt(board, 0, 1);
      EXPECT_TRUE(moving.IsEmpty());
      EXPECT_EQ(board.motion().isGuidePutBack, tutorial);
      const int shakes = Heard(ResourceManager::SoundShake_Path);
      if (tutorial) {
        // While it is being taken back, no other move is made.
        board.TryMove(BoardState::CellIndex(0, 2), Direction::Left);
        EXPECT_EQ(receiving.arrivalList().size(), 1u);
        EXPECT_FALSE(TileAt(board, 0, 2)->IsEmpty());
      }

      float leaned = 0.0f;
      double undoneAt = -1.0;
      double releasedAt = -1.0;
      const double movedAt = app.engine().time().time();
      for (int frame = 0; frame < 120; ++frame) {
        app.RunFrames(1);
        ASSERT_TRUE(TileInvariantsHold(board));
        leaned = std::min(leaned, touch_area_parts::SignedDegrees(receiving.parentTransform->localEulerAngles().z));
        const double now = app.engine().time().time() - movedAt;
        if (undoneAt < 0.0 && !moving.IsEmpty()) undoneAt = now;
        if (releasedAt < 0.0 && !board.motion().isGuidePutBack) releasedAt = now;
      }
      if (tutorial) {
        EXPECT_LT(leaned, -5.0f) << "no wobble toward (0, 0, −30)";
        EXPECT_NEAR(undoneAt, tuning().flip_time + tuning().swing_time, 1.5 / 60.0);
        EXPECT_NEAR(releasedAt, undoneAt + tuning().guide_flip_time, 1.5 / 60.0);
        EXPECT_TRUE(board.touchRecordList().empty());
        EXPECT_TRUE(SameTiles(start, Snapshot(board)));
        EXPECT_EQ(Heard(ResourceManager::SoundShake_Path), shakes + 1);
      } else {
        EXPECT_TRUE(moving.IsEmpty());
        EXPECT_EQ(board.touchRecordList().size(), 1u);
        EXPECT_EQ(Heard(ResourceManager::SoundShake_Path), shakes);
      }
    }
  }
}

// GIVEN a second move within scale_delay_time of the first THEN the first flip is complete before
// the second starts, and the first move's landing bump never plays while the second one's does.
TEST_F(MoveTest, GivenASecondMoveWithinTheBumpDelay_ThenTheFirstFlipEndsAndItsBumpNeverPlays) {
  GameManager& board = Play({"1,1,-1,-1", "1,1,-1,-1"});
  ASSERT_GT(tuning().scale_delay_time, 0.1f);
  TouchArea& firstMoving = Swiped(board, {0, 0, Direction::Right});
  const engine::Transform& firstLanding = *TileAt(board, 0, 1)->parentTransform;
  const engine::Transform& secondLanding = *TileAt(board, 1, 1)->parentTransform;
  app.RunSeconds(0.1);
  Swiped(board, {1, 0, Direction::Right});
  EXPECT_EQ(firstMoving.parentTransform->parent(), &firstLanding);
  EXPECT_TRUE(engine::SameRotation(firstMoving.parentTransform->localRotation(),
                                     engine::QuaternionFromEuler({0.0f, 0.0f, -180.0f})));
  bool secondBumped = false;
  for (int frame = 0; frame < 90; ++frame) {
    app.RunFrames(1);
    EXPECT_EQ(firstLanding.localScale(), Vector3(1.0f)) << "frame " << frame;
    secondBumped = secondBumped || !Near(secondLanding.localScale(), Vector3(1.0f));
  }
  EXPECT_TRUE(secondBumped);
  EXPECT_TRUE(AtRest(board));
}

// GIVEN animations that overlap (a move of a wobbling stack or onto one, wobbles in quick
// succession, an undo during the landing bump or during the flip itself, a wobble of a stack
// that is being put back, a landing bump beginning during another) THEN once they have ended every stack rests where
// the board says and an undo leaves the board as it was.
TEST_F(MoveTest, GivenOverlappingAnimations_ThenEveryStackComesToRestWhereTheBoardSays) {
  struct Step {
    Swipe swipe;
    double waitAfter;  // seconds
    bool undo = false;
  };
  struct Overlap {
    const char* name;
    std::vector<Step> steps;
    bool backToStart;
  };
  constexpr Swipe kToBorder{0, 0, Direction::Left};
  constexpr Swipe kAOntoB{0, 0, Direction::Right};
  constexpr Swipe kBToBorder{0, 1, Direction::Up};
  constexpr Swipe kCOntoB{1, 1, Direction::Up};
  const Overlap overlaps[] = {
      {"a wobbling stack moves", {{kToBorder, 0.0}, {kAOntoB, 0.0}}, false},
      {"a stack moves onto a wobbling one", {{kBToBorder, 0.0}, {kAOntoB, 0.0}}, false},
      {"two wobbles in quick succession", {{kToBorder, 0.08}, {kToBorder, 0.0}}, true},
      {"an undo during the landing bump", {{kAOntoB, 0.38}, {kAOntoB, 0.0, true}}, true},
      {"an undo during the flip", {{kAOntoB, 0.1}, {kAOntoB, 0.0, true}}, true},
      {"a stack wobbling while it is put back", {{kAOntoB, 0.6}, {kAOntoB, 0.05, true}, {kToBorder, 0.0}}, true},
      {"two moves onto one tile, the second bump beginning during the first", {{kAOntoB, 0.26}, {kCOntoB, 0.0}}, false},
      {"a move onto a tile still bumping, then both undone",
       {{kAOntoB, 0.3}, {kCOntoB, 0.05}, {kAOntoB, 0.0, true}, {kAOntoB, 0.0, true}},
       true},
  };
  for (const Overlap& overlap : overlaps) {
    SCOPED_TRACE(overlap.name);
    GameManager& board = Play({"1,1,-1,-1", "-1,1,-1,-1"});
    const std::vector<TileSnapshot> start = Snapshot(board);
    for (const Step& step : overlap.steps) {
      if (step.undo) {
        board.UnDo(false);
      } else {
        Swiped(board, step.swipe);
      }
      app.RunSeconds(step.waitAfter);
    }
    Settle();
    EXPECT_TRUE(TileInvariantsHold(board));
    EXPECT_TRUE(AtRest(board));
    if (overlap.backToStart) {
      EXPECT_TRUE(SameTiles(start, Snapshot(board)));
    }
  }
}

// GIVEN a move THEN a stack effect from the pool plays on top of the grown stack and goes back;
// GIVEN every effect of the pool in use THEN the next move shows none and goes on.
TEST_F(MoveTest, GivenNoStackEffectToGive_ThenTheMoveGoesOnWithoutOne) {
  GameManager& board = Play({"1,1,1,-1"});
  ObjectManager::EffectPool& pool = ObjectManager::Instance().stackEffectPool;
  Swiped(board, {0, 0, Direction::Right});
  ASSERT_EQ(pool.EnableObjList().size(), 1u);
  engine::ParticleEffect& effect = *pool.EnableObjList().front();
  EXPECT_EQ(effect.transform().parent(), &TileAt(board, 0, 1)->transform());
  EXPECT_NEAR(effect.transform().localPosition().y, 0.6f, kTolerance);
  app.RunSeconds(tuning().effect_interval_time + 0.05);
  EXPECT_TRUE(effect.isPlaying());
  Settle();
  EXPECT_EQ(pool.DisableObjList().size(), 1u);
  while (pool.Get()) {
  }
  ASSERT_EQ(pool.EnableObjList().size(), 10u);
  Swiped(board, {0, 2, Direction::Left});
  EXPECT_FALSE(board.motion().stackUpEffectSeq.IsActive());
  EXPECT_EQ(board.touchRecordList().size(), 2u);
  Settle();
  EXPECT_TRUE(AtRest(board));
  EXPECT_EQ(pool.EnableObjList().size(), 10u);
}

// GIVEN every object inside the two halves WHEN one suitcase is turned onto the other THEN the level
// is complete without a stack effect; after the jump the packed stack hangs under car_container,
// grouped into base, contents and lid, the camera is free of its rig and the suitcase waits for
// three taps.
TEST_F(MoveTest, GivenEverythingInside_WhenTheSuitcaseIsShut_ThenThePackedStackEndsInTheCarReadyForTaps) {
  GameManager& board = Play({"0,0,-1,-1", "-1,1,-1,-1"}, 0);
  TouchArea& lid = *TileAt(board, 0, 0);
  TouchArea& base = *TileAt(board, 0, 1);
  Swiped(board, {1, 1, Direction::Up});
  app.RunSeconds(1.0);
  const std::size_t effectsInUse = ObjectManager::Instance().stackEffectPool.EnableObjList().size();
  Swiped(board, {0, 0, Direction::Right});
  EXPECT_TRUE(board.getGameComplete());
  EXPECT_EQ(board.level().finishArea.Get(), &base);
  EXPECT_TRUE(UIManager::Instance()->gameRoot->pressImage->gameObject().activeSelf());  // the HUD asks for taps
  EXPECT_EQ(ObjectManager::Instance().stackEffectPool.EnableObjList().size(), effectsInUse);
  EXPECT_EQ(base.target_touch_num, 0);
  engine::Transform& camera = engine::Camera::Main()->transform();
  EXPECT_EQ(camera.parent()->gameObject().name(), "cameraParent2");

  bool landedBeforeReady = false;
  while (base.target_touch_num == 0 && app.engine().time().time() < 10.0) {
    app.RunFrames(1);
    ASSERT_TRUE(TileInvariantsHold(board));
    landedBeforeReady = Heard(ResourceManager::SoundDrop_Path) > 0;
  }
  EXPECT_TRUE(landedBeforeReady);
  EXPECT_EQ(base.target_touch_num, 3);
  EXPECT_EQ(base.current_touch_num, 0);
  EXPECT_EQ(base.press_num, 0);
  engine::Transform& packed = *base.parentTransform;
  EXPECT_EQ(packed.parent(), board.wiring.car_container.Get());
  EXPECT_EQ(base.down.Get(), &base.cube->transform());
  EXPECT_EQ(base.down->parent(), &packed);
  EXPECT_EQ(base.top.Get(), &lid.cube->transform());
  EXPECT_EQ(base.top->parent(), &packed);
  EXPECT_EQ(base.others->parent(), &packed);
  EXPECT_EQ(TileAt(board, 1, 1)->cube->transform().parent(), base.others.Get());
  EXPECT_EQ(Heard(ResourceManager::SoundBrake_Path), 1);
  app.RunSeconds(2.0);
  EXPECT_EQ(camera.parent(), nullptr);
  EXPECT_NEAR(board.wiring.car->transform().localScale().y, 1.0f, kTolerance);
  EXPECT_TRUE(board.getGameComplete());
}

}  // namespace
}  // namespace board_testing
