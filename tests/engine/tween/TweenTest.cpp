// Single tweens: the default ease, curves, relative and blendable moves, Euler angles, delays, the
// clock they keep, and what happens to tweens whose target is killed, completed or destroyed.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing_support::Fader;

// A bump: from 0 up to 1 at the middle and back to 0.
Curve Bump() { return Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}); }

using TweenTest = testing_support::TweenFixture;

TEST_F(TweenTest, GivenNoEase_ThenOutQuadAppliesAndTheTweenEndsOnTheClockFrame) {
  Transform& box = Make("box");
  const Tween move = tween::LocalMove(box, {4, 0, 0}, 0.5f);
  app.RunFrames(15);
  EXPECT_NEAR(box.localPosition().x, 3.0f, 1e-4f);  // out-quad at half time: 0.75 of the way
  app.RunFrames(14);
  EXPECT_TRUE(move.IsActive());
  app.RunFrames(1);  // frame 30: 0.5 s
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(box.localPosition().x, 4.0f);
}

TEST_F(TweenTest, GivenATweenStartedDuringAFrame_ThenItsTimeStartsAtThatFrame) {
  Transform& box = Make("box");
  Tween second;
  // Made by a callback in frame 30 (0.5 s): it ends at 1.0 s, frame 60, like a delayed call.
  tween::LocalMove(box, Axis::X, 1.0f, 0.5f).OnComplete([&] {
    second = tween::LocalMove(box, Axis::Y, 1.0f, 0.5f).SetEase(Ease::Linear);
  });
  app.RunFrames(45);
  EXPECT_NEAR(box.localPosition().y, 0.5f, 1e-4f);
  app.RunFrames(14);
  EXPECT_TRUE(second.IsActive());
  app.RunFrames(1);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, GivenABumpCurve_ThenTheTweenGoesOutAndReturnsExactlyToItsStart) {
  Transform& stack = Make("stack");
  stack.SetLocalPosition({0, 1, 0});
  stack.SetLocalEulerAngles({0, 150, 0});
  const Quaternion upright = stack.rotation();
  tween::LocalMove(stack, Axis::Y, 3.0f, 1.0f).SetEase(Bump());
  // Two shakes about one world axis, as quick taps make them, each rocking and settling.
  tween::WorldRotateBy(stack, kRight, 5.0f, 1.0f).SetEase(Bump());
  tween::WorldRotateBy(stack, -kRight, 5.0f, 0.5f).SetEase(Bump()).SetDelay(0.25f);

  RunUntil(0.25);
  // The first shake is half-way up its bump; the second begins now, from no turn.
  EXPECT_TRUE(SameRotation(stack.rotation(), AngleAxis(2.5f, kRight) * upright, 1e-6f));
  EXPECT_FALSE(SameRotation(stack.rotation(), upright, 1e-5f));
  RunUntil(0.5);
  EXPECT_NEAR(stack.localPosition().y, 3.0f, 1e-4f);  // the top of the bump: the whole way

  RunUntil(1.0);
  EXPECT_EQ(stack.localPosition().y, 1.0f);
  EXPECT_TRUE(SameRotation(stack.rotation(), upright, 1e-6f));
  EXPECT_EQ(TweenManager::Current().activeCount(), 0);
}

TEST_F(TweenTest, GivenTwoBlendableMovesOnOneObject_ThenTheirOffsetsAddUp) {
  Transform& item = Make("item");
  item.SetLocalPosition({0, 0.5f, 0});
  tween::LocalMove(item, Axis::Y, 1.0f, 0.5f).SetBlendable().SetEase(Ease::Linear);
  tween::LocalMove(item, {0, 2, 0}, 1.0f).SetBlendable().SetEase(Ease::Linear);
  // A plain relative move on x runs beside them and ends at its own start + offset.
  item.SetLocalPosition({1, 0.5f, 0});
  tween::LocalMove(item, Axis::X, 2.0f, 1.0f).SetRelative();

  RunUntil(0.5);
  EXPECT_NEAR(item.localPosition().y, 0.5f + 1.0f + 1.0f, 1e-4f);
  RunUntil(1.0);
  EXPECT_NEAR(item.localPosition().y, 0.5f + 3.0f, 1e-5f);
  EXPECT_EQ(item.localPosition().x, 3.0f);
}

TEST_F(TweenTest, GivenEulerAngles_ThenEachAngleIsInterpolatedOrTakesTheShorterWayWhenAsked) {
  struct Case {
    const char* name;
    Vector3 from;
    Vector3 to;
    RotateMode mode;
    Vector3 halfWay;
  };
  const Case cases[] = {
      {"flip right", {0, 0, 0}, {0, 0, -180}, RotateMode::PerAngle, {0, 0, -90}},
      {"flip up", {0, 0, 0}, {180, 0, 0}, RotateMode::PerAngle, {90, 0, 0}},
      {"the long way", {0, 0, 350}, {0, 0, 10}, RotateMode::PerAngle, {0, 0, 180}},
      {"the short way", {0, 0, 350}, {0, 0, 10}, RotateMode::ShortestWay, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& node = Make(c.name);
    node.SetLocalEulerAngles(c.from);
    tween::LocalRotate(node, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
  }
  RunUntil(0.5);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Transform& node = world.RootObjects()[static_cast<std::size_t>(index++)]->transform();
    EXPECT_TRUE(SameRotation(node.localRotation(), QuaternionFromEuler(c.halfWay), 1e-5f));
  }
}

TEST_F(TweenTest, GivenADelay_ThenTheStartValueIsReadWhenTheTweenBegins) {
  Transform& panel = Make("panel");
  const Tween slide = tween::LocalMove(panel, Axis::X, 2.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  RunUntil(0.25);
  EXPECT_EQ(panel.localPosition().x, 0.0f);  // waiting
  panel.SetLocalPosition({1, 0, 0});         // moved by someone else before the tween begins
  RunUntil(1.0);
  EXPECT_NEAR(panel.localPosition().x, 1.5f, 1e-4f);  // half-way from 1, not from 0
  RunUntil(1.5 - 1.0 / 60.0);
  EXPECT_TRUE(slide.IsActive());
  RunUntil(1.5);
  EXPECT_FALSE(slide.IsActive());
  EXPECT_EQ(panel.localPosition().x, 2.0f);
}

TEST_F(TweenTest, GivenTweensOfSeveralTargets_WhenOneTargetsTweensAreKilledOrCompleted_ThenOnlyTheyStop) {
  Transform& board = Make("board");
  Transform& other = Make("other");
  Fader* cover = board.gameObject().AddComponent<Fader>();
  int hidden = 0;
  tween::LocalMove(board, Axis::Y, 1.0f, 1.0f).SetEase(Ease::Linear);
  tween::Scale(board, Vector3(2.0f), 1.0f).SetEase(Ease::Linear);
  tween::Property(*cover, &Fader::alpha, &Fader::SetAlpha, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    ++hidden;
  });
  const Tween elsewhere = tween::LocalMove(other, Axis::Y, 1.0f, 1.0f).SetEase(Ease::Linear);
  RunUntil(0.25);

  // Tweens of a transform go by its game object; the component's tween is tagged with itself.
  EXPECT_EQ(tween::KillTweensOf(board.gameObject()), 2);
  EXPECT_EQ(tween::CompleteTweensOf(*cover), 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(cover->alpha(), 1.0f);
  RunUntil(0.5);
  EXPECT_NEAR(board.localPosition().y, 0.25f, 1e-4f);  // stopped where it was
  EXPECT_NEAR(board.localScale().x, 1.25f, 1e-4f);
  EXPECT_NEAR(other.localPosition().y, 0.5f, 1e-4f);
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(tween::KillTweensOf(board), 0);
}

TEST_F(TweenTest, GivenATargetDestroyedMidTween_ThenItsTweensDieQuietlyAndTheRestRunOn) {
  Transform& coin = Make("coin");
  Transform& icon = Make("icon");
  Fader* screen = icon.gameObject().AddComponent<Fader>();
  int arrived = 0;
  int flown = 0;
  int shown = 0;
  const Tween flight = tween::Move(coin, {0, 5, 0}, 1.0f).OnComplete([&] { ++arrived; });
  const Tween pulse = tween::Scale(icon, Axis::X, 2.0f, 1.0f);
  // A sequence runs on past a step whose target has gone; one tagged with a component dies with it.
  tween::NewSequence().Append(tween::Move(coin, {0, 5, 0}, 0.5f)).AppendCallback([&] { ++flown; });
  tween::NewSequence().AppendInterval(0.75f).AppendCallback([&] { ++shown; }).SetTarget(*screen);
  RunUntil(0.25);
  world.Destroy(&coin.gameObject());
  world.Destroy(screen);
  RunUntil(0.5);  // the coin's memory is gone by now
  EXPECT_FALSE(flight.IsActive());
  EXPECT_EQ(flown, 1);
  EXPECT_EQ(tween::CompleteTweensOf(icon), 1);
  RunUntil(1.5);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(icon.localScale().x, 2.0f);
  EXPECT_EQ(TweenManager::Current().activeCount(), 0);
}

TEST_F(TweenTest, GivenAStartedTween_WhenItIsSetUpAgain_ThenTheChangeIsRefusedWithAMessage) {
  Transform& box = Make("box");
  Tween move = tween::LocalMove(box, Axis::X, 1.0f, 1.0f).SetEase(Ease::Linear);
  app.RunFrames(1);
  Log::Clear();
  move.SetDelay(5.0f);
  EXPECT_TRUE(Log::Contains("Tween: can't change the delay of a tween or sequence that has started"));
  RunUntil(1.0);
  EXPECT_EQ(box.localPosition().x, 1.0f);
}

TEST(TweenHandleTest, GivenHandlesThatOutliveTheirEngine_ThenTheyReadAsInactiveAndDoNothing) {
  Tween move;
  Sequence sequence;
  {
    HeadlessApp app;
    Transform& box = app.engine().world().CreateObject("box")->transform();
    move = tween::LocalMove(box, Axis::X, 1.0f, 10.0f);
    sequence = tween::NewSequence().AppendInterval(10.0f);
    app.RunFrames(1);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(sequence.IsActive());
  }
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  move.Kill();
  sequence.Complete();
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
