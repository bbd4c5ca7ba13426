#include "engine/app/FrameActivity.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MovesEveryFrame.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleEffect.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

bool SomethingMoves(Engine& engine) {
  if (NeedsEveryFrame(engine) || TweenManager::Current().activeCount() > 0) return true;
  // A scene built at the end of a frame starts in the next one; what was destroyed between frames
  // (an overlay a host closed) goes at the end of the next one, and until then it is drawn and
  // takes the pointer.
  if (engine.world().hasPendingStarts() || engine.world().hasPendingDestroys()) return true;
  const auto& animators = ComponentRegistry<Animator>::Current().items();
  if (std::any_of(animators.begin(), animators.end(), [](const Animator* animator) { return animator->isPlaying(); })) {
    return true;
  }
  const auto& renderers = ComponentRegistry<Renderer>::Current().items();
  return std::any_of(renderers.begin(), renderers.end(), [](const Renderer* renderer) {
    const auto* effect = dynamic_cast<const ParticleEffect*>(renderer);
    return effect != nullptr && effect->isPlaying();
  });
}

}  // namespace

bool NeedsEveryFrame(Engine& engine) {
  return engine.scenes().isLoading() || !ComponentRegistry<MovesEveryFrame>::Current().items().empty();
}

double SecondsUntilNextFrame(Engine& engine) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (SomethingMoves(engine)) return 0.0;
  const std::optional<double> due = engine.delayedCalls().nextDueTime();
  const double scale = engine.time().timeScale();
  // With time stopped no delayed call comes due, and this also keeps the division below from
  // dividing by zero.
  if (!due || scale <= 0.0) return kNever;
  // A call due at 10 with the clock at 7 and a scale of 2 is 1.5 real seconds away; an overdue one
  // gives 0.
  return std::max(0.0, (*due - engine.time().time()) / scale);
}

}  // namespace engine
