// Sequences: the timeline of appended and joined steps, endless loops, completing with and without
// callbacks, callbacks that end their own sequence, and sequences that take no time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

using testing_support::Fader;

using SequenceTest = testing_support::TweenFixture;

TEST_F(SequenceTest, GivenAppendWaitCallbackAndJoin_ThenEachStepRunsAtItsPlaceFromWhereTheLastLeft) {
  Transform& node = Make("node");
  std::vector<long> callbackFrames;
  // The joined scale begins together with the step appended before it, the callback at 1.5, and
  // not after it. As it lasts 0.5 s, the append that follows begins at 2, which makes the whole
  // timeline 3 s long.
  const Sequence sequence =
      tween::NewSequence()
          .Append(tween::LocalMove(node, Axis::X, 1.0f, 1.0f).SetEase(Ease::Linear))  // 0 … 1
          .AppendInterval(0.5f)                                                       // … 1.5
          .AppendCallback([&] { callbackFrames.push_back(Frame()); })                 // 1.5
          .Join(tween::Scale(node, Axis::Y, 2.0f, 0.5f).SetEase(Ease::Linear))        // 1.5 … 2
          .Append(tween::LocalMove(node, Axis::X, 3.0f, 1.0f).SetEase(Ease::Linear));  // 2 … 3

  struct Moment {
    double time;
    Vector3 position;
    float scaleY;
    std::size_t callbacks;
  };
  // The rows must stay in rising time order, since one sequence is run forward from row to row. At
  // 1.75 the scale is halfway through its 0.5 s, so y is 1.5; at 2.5 the second move is halfway
  // from 1 to 3, so x is 2.
  const Moment moments[] = {
      {0.5, {0.5f, 0, 0}, 1.0f, 0},  {1.25, {1, 0, 0}, 1.0f, 0}, {1.75, {1, 0, 0}, 1.5f, 1},
      {2.5, {2, 0, 0}, 2.0f, 1},  // the second move began from x = 1, where the first left it
      {3.0, {3, 0, 0}, 2.0f, 1},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.time);
    RunUntil(moment.time);
    testing_support::ExpectNear(node.localPosition(), moment.position);
    EXPECT_NEAR(node.localScale().y, moment.scaleY, 1e-4f);
    EXPECT_EQ(callbackFrames.size(), moment.callbacks);
  }
  // One entry means the callback ran once; at 60 frames a second, 1.5 s is frame 90.
  EXPECT_EQ(callbackFrames, std::vector<long>{90});  // 1.5 s
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, GivenAnEndlessLoop_ThenEachCycleRestartsEveryStepFromItsFirstState) {
  Transform& finger = Make("finger");
  Fader* fader = finger.gameObject().AddComponent<Fader>();
  int presses = 0;
  // Within a cycle the fade runs from 0 to 0.2, the relative move to 0.4, where the press is
  // counted, and the move back to 0.25 until 0.6.
  const Sequence loop =
      tween::NewSequence()
          .Append(tween::Property(*fader, &Fader::alpha, &Fader::SetAlpha, 1.0f, 0.2f).SetEase(Ease::Linear))
          .Append(tween::LocalMove(finger, Axis::X, 1.0f, 0.2f).SetRelative().SetEase(Ease::Linear))
          .AppendCallback([&] { ++presses; })
          .Append(tween::LocalMove(finger, Axis::X, 0.25f, 0.2f).SetEase(Ease::Linear))  // one cycle: 0.6 s
          .SetLoops(-1);

  struct Moment {
    double time;
    float alpha;
    float x;
    int presses;
  };
  // At 0.5 the last move is halfway from 1 to 0.25, so x is 0.625. At 1.5 two cycles (1.2 s) are
  // over and the third is 0.3 s in, halfway through the relative move. At 60.1 a hundred cycles
  // have passed, so an error that built up from cycle to cycle would show in x or in the press
  // count.
  const Moment moments[] = {
      {0.1, 0.5f, 0.0f, 0},
      {0.5, 1.0f, 0.625f, 1},
      {0.7, 0.5f, 0.0f, 1},  // the second cycle: every step back to where it started, x to the first's
      {1.5, 1.0f, 0.5f, 2},  // the relative move starts from the first cycle's start, not from 1
      {60.1, 0.5f, 0.0f, 100},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.time);
    RunUntil(moment.time);
    EXPECT_NEAR(fader->alpha(), moment.alpha, 1e-4f);
    EXPECT_NEAR(finger.localPosition().x, moment.x, 1e-4f);
    EXPECT_EQ(presses, moment.presses);
  }
  EXPECT_TRUE(loop.IsActive());
}

TEST_F(SequenceTest, GivenCompletion_ThenEveryTweenJumpsToItsEndAndOnlyTheDueCallbacksRunOnceEachWhenAsked) {
  struct Case {
    bool withCallbacks;
    int second;
    int done;
  };
  for (const Case& c : {Case{true, 1, 1}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.withCallbacks);
    Transform& stack = Make("stack");
    // The callbacks hold these counters by reference and the counters end with the round, so the
    // sequence has to be over before the next round begins.
    int first = 0;
    int second = 0;
    int done = 0;
    // A bump that has not begun yet: completing it leaves the scale where it is.
    const Curve bump({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // The steps meet at 1 s and 2 s and the last ends at 3 s. The bump curve ends at 0, so the
    // finished scale is its starting value, 1, and not the 2 it was given.
    Sequence sequence = tween::NewSequence()
                            .Append(tween::LocalMove(stack, Axis::X, 1.0f, 1.0f))
                            .AppendCallback([&] { ++first; })
                            .Append(tween::LocalMove(stack, Axis::X, 2.0f, 1.0f))
                            .AppendCallback([&] { ++second; })
                            .Append(tween::Scale(stack, Axis::Y, 2.0f, 1.0f).SetEase(bump).OnComplete([&] {
                              ++done;
                            }));
    app.RunFrames(72);  // 1.2 s: the first callback has run, the second move is under way
    // Checked before completing, so that the later check of the same count shows that completion
    // did not run this callback a second time.
    ASSERT_EQ(first, 1);
    sequence.Complete(c.withCallbacks);
    EXPECT_EQ(stack.localPosition().x, 2.0f);
    EXPECT_EQ(stack.localScale().y, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    // Together with the first 72 frames this makes 4.2 s, past the 3 s the sequence would have
    // lasted, so a callback still waiting on the old timeline would have shown up in the counts.
    app.RunFrames(180);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(stack.localPosition().x, 2.0f);
  }
}

TEST_F(SequenceTest, GivenACallbackThatKillsOrCompletesItsOwnSequence_ThenItStopsThereOrRunsToItsEndSafely) {
  Transform& killed = Make("killed");
  Transform& completed = Make("completed");
  Transform& started = Make("started");
  int afterKill = 0;
  int killedDone = 0;
  // Declared before it is built because its own callback captures the handle by reference; by the
  // time the callback runs, the handle has been assigned.
  Sequence killer;
  killer = tween::NewSequence()
               .Append(tween::LocalMove(killed, Axis::X, 1.0f, 0.5f))
               .AppendCallback([&] { killer.Kill(); })
               .Append(tween::LocalMove(killed, Axis::X, 5.0f, 0.5f).OnComplete([&] { ++killedDone; }))
               .AppendCallback([&] { ++afterKill; });
  int afterComplete = 0;
  int completedDone = 0;
  // Its first callback stands at time 0 and completes the sequence from inside its own step, so
  // the remaining move and callback run nested within that call.
  Sequence finisher;
  finisher = tween::NewSequence()
                 .AppendCallback([&] { finisher.Complete(true); })
                 .Append(tween::LocalMove(completed, Axis::X, 1.0f, 1.0f).OnComplete([&] { ++completedDone; }))
                 .AppendCallback([&] {
                   ++afterComplete;
                   // A tween started by a callback that takes no time is done in the same frame.
                   tween::LocalMove(started, Axis::X, 1.0f, 0.0f);
                 });

  // One frame is far less than the 1 s move, so these values can come only from the completion.
  // The counts of 1 also show that the sequence did not go on to run its later steps again once
  // the callback returned.
  app.RunFrames(1);
  EXPECT_EQ(completed.localPosition().x, 1.0f);
  EXPECT_EQ(started.localPosition().x, 1.0f);
  EXPECT_EQ(afterComplete, 1);
  EXPECT_EQ(completedDone, 1);
  EXPECT_FALSE(finisher.IsActive());

  // Now 61 frames have run, just over 1 s. The kill came at 0.5 s, and without it the second move
  // would have reached 5 and raised both counters by now.
  app.RunFrames(60);
  EXPECT_EQ(killed.localPosition().x, 1.0f);
  EXPECT_EQ(afterKill, 0);
  EXPECT_EQ(killedDone, 0);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_EQ(afterComplete, 1);
  // Counts what the manager still runs, so a step left behind by the kill or by the completion
  // would show here even though both handles are inactive.
  EXPECT_EQ(TweenManager::Current().activeCount(), 0);
}

// Builds a level when it starts: the camera's two-part pan, which takes no time on the first build.
class LevelBuilder : public Component {
 public:
  explicit LevelBuilder(Transform& camera) : camera_(camera) {}

  Sequence transition;
  std::vector<std::string> steps;

 protected:
  void OnStart() override {
    const Vector3 half{3.0f, 0.0f, 0.0f};
    const Vector3 target{0.0f, 5.0f, -4.0f};
    // The second relative move has to take its start when its turn comes, after the first callback
    // has repositioned the camera. From (10, 10, 10) the first move gives (13, 10, 10), the
    // callback sets (-3, 5, -4), and adding half again ends at (0, 5, -4). The callback copies
    // half and target because they are locals that are gone once OnStart returns.
    transition = tween::NewSequence()
                     .Append(tween::Move(camera_, half, 0.0f).SetRelative())
                     .AppendCallback([this, half, target] {
                       camera_.SetPosition(target - half);
                       steps.push_back("A@" + std::to_string(Engine::Current().time().frameCount()));
                     })
                     .Append(tween::Move(camera_, half, 0.0f).SetRelative())
                     .AppendCallback([this] {
                       steps.push_back("B@" + std::to_string(Engine::Current().time().frameCount()));
                     })
                     .SetTarget(*this);
  }

 private:
  Transform& camera_;
};

TEST_F(SequenceTest, GivenASequenceOfNoLengthBuiltOnTheFirstFrame_ThenItRunsToItsEndInThatFrame) {
  Transform& camera = Make("camera");
  // A start away from the origin and from the target, so that a second move counted from the old
  // position would end visibly elsewhere.
  camera.SetPosition({10, 10, 10});
  auto* builder = Make("GameManager").gameObject().AddComponent<LevelBuilder>(camera);
  app.RunFrames(1);
  testing_support::ExpectNear(camera.position(), {0, 5, -4}, 1e-6f);
  // The order of the entries shows that the steps kept their sequence, and the frame number in
  // each that neither slipped to the next frame.
  EXPECT_EQ(builder->steps, (std::vector<std::string>{"A@1", "B@1"}));
  EXPECT_FALSE(builder->transition.IsActive());
}

}  // namespace
}  // namespace engine
