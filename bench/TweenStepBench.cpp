// Frame cost of the tween engine at its busiest: one step of 10,000 running tweens of the kinds the
// game starts (moves, Euler turns, bumps by curve, world shakes, blendable moves, widget values),
// on their own, two by two in sequences (5,000 of them), or in chains whose every link starts the
// next from its completion callback (a sixth of them ending and starting again each step), reported
// as nanoseconds per tween step.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/app/HeadlessApp.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kLong = 1e6f;  // seconds: every tween keeps running while it is measured
constexpr float kChainLink = 0.1f;  // seconds: six steps a link

// A widget with one float property, as an alpha group has.
class Widget : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

 private:
  float alpha_ = 0.0f;
};

// The i-th of the kinds of tween the game starts, on `node`.
Tween StartKind(int i, Transform& node, const Curve& bump) {
  switch (i % 6) {
    case 0:
      return tween::LocalMove(node, {1, 2, 3}, kLong);
    case 1:
      return tween::LocalRotate(node, {0, 0, -180}, kLong).SetEase(Ease::OutBack);
    case 2:
      return tween::Scale(node, Axis::Y, 2.0f, kLong).SetEase(bump);
    case 3:
      return tween::WorldRotateBy(node, kRight, 5.0f, kLong).SetEase(bump);
    case 4:
      return tween::LocalMove(node, Axis::X, 1.0f, kLong).SetBlendable();
    default: {
      Widget& widget = *node.gameObject().AddComponent<Widget>();
      return tween::Property(widget, &Widget::alpha, &Widget::SetAlpha, 1.0f, kLong).SetEase(Ease::InQuad);
    }
  }
}

// A move of `node` to the other end of its path that, when it ends, starts the next such move.
void StartChainLink(Transform& node, float delay) {
  const float end = node.localPosition().x < 0.5f ? 1.0f : 0.0f;
  tween::LocalMove(node, Axis::X, end, kChainLink).SetDelay(delay).OnComplete([&node] { StartChainLink(node, 0.0f); });
}

enum class Kind { OnTheirOwn, InSequences, Chained };

void StepTweens(benchmark::State& state, Kind kind) {
  HeadlessApp app;
  World& world = app.engine().world();
  const Curve bump({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  const bool inSequences = kind == Kind::InSequences;
  for (int i = 0; i < kTweens; i += inSequences ? 2 : 1) {
    Transform& node = world.CreateObject("node")->transform();
    if (inSequences) {
      tween::NewSequence().Append(StartKind(i, node, bump)).Join(StartKind(i + 1, node, bump));
    } else if (kind == Kind::Chained) {
      // Staggered by a step each, so that the links end evenly over the steps.
      StartChainLink(node, static_cast<float>(i % 6) * static_cast<float>(kFrameSeconds));
    } else {
      StartKind(i, node, bump);
    }
  }
  app.RunFrames(1);  // every tween begins
  TweenManager& manager = TweenManager::Current();
  Time& time = app.engine().time();
  double seconds = 0.0;
  for (auto _ : state) {
    time.Advance(kFrameSeconds);
    const auto begin = std::chrono::steady_clock::now();
    manager.Step(time);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(elapsed.count());
    seconds += elapsed.count();
  }
  if (manager.activeCount() != (inSequences ? kTweens / 2 : kTweens)) state.SkipWithError("a tween ended");
  state.counters["ns_per_tween_step"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * kTweens);
}

BENCHMARK_CAPTURE(StepTweens, OnTheirOwn, Kind::OnTheirOwn)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepTweens, InSequences, Kind::InSequences)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepTweens, Chained, Kind::Chained)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
