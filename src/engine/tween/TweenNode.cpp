// The life of a tween: delay, cycles, completion and kill; easing of value tweens.
#include "engine/tween/TweenNode.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::detail {

// Nodes run only under the tween manager of the running engine, whose clock the moments are on.
void Node::RunAt(StepMoment moment, const std::function<void()>& callback) {
  const Time::Moment at(Engine::Current().time(), moment.leftover);
  callback();
}

double Node::GoTo(double position, bool runCallbacks, StepMoment atPosition) {
  if (ended_) return 0.0;
  started_ = true;
  if (!TargetAlive()) {
    ended_ = true;  // quietly: its target is gone
    return 0.0;
  }
  position_ = position;
  if (position_ < delay_ - kTimeTolerance) return 0.0;
  busy_ = true;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  const double length = CycleLength();
  const double local = std::max(0.0, position_ - delay_);
  double leftover = 0.0;
  while (!ended_) {
    const double inCycle = local - length * cycle_;
    if (inCycle < length - kTimeTolerance) {
      AdvanceCycle(std::max(0.0, inCycle), runCallbacks, atPosition);
      if (completeRequested_ && !ended_) Finish(completeWithCallbacks_, completeMoment_);
      break;
    }
    AdvanceCycle(length, runCallbacks, atPosition.Before(inCycle - length));
    if (ended_) break;
    ++cycle_;
    if (completeRequested_) {
      Finish(completeWithCallbacks_, completeMoment_);
      break;
    }
    if (loops_ > 0 && cycle_ >= loops_) {
      leftover = std::max(0.0, local - length * cycle_);
      Finish(runCallbacks, atPosition.Before(leftover));
      break;
    }
    RewindCycle();
    // An endless cycle of no length runs once a step rather than for ever.
    if (loops_ < 0 && length <= kTimeTolerance) break;
  }
  busy_ = false;
  return leftover;
}

void Node::Complete(bool withCallbacks) {
  if (ended_) return;
  const StepMoment now{Engine::Current().time().leftover(), true};
  if (busy_) {
    if (!completeRequested_) {
      completeRequested_ = true;
      completeWithCallbacks_ = withCallbacks;
      completeMoment_ = now;
    }
    return;
  }
  started_ = true;
  if (!TargetAlive()) {
    ended_ = true;
    return;
  }
  busy_ = true;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  AdvanceCycle(CycleLength(), withCallbacks, now);
  busy_ = false;
  if (!ended_) Finish(withCallbacks, now);
}

void Node::Restart() {
  // Never begun means no start values to return to. Otherwise begun_ stays set, so they are not
  // captured again, though the delay counts anew.
  if (!begun_) return;
  ended_ = false;
  completeRequested_ = false;
  position_ = 0.0;
  cycle_ = 0;
  if (TargetAlive()) RewindCycle();
}

void Node::Finish(bool runCallbacks, StepMoment moment) {
  ended_ = true;
  if (runCallbacks && onComplete_) RunAt(moment, onComplete_);
}

float ValueTween::Progress(double time) const {
  // No duration gives t = 1 even on a rewind, and avoids dividing by zero.
  const float t = duration_ > 0.0 ? static_cast<float>(std::min(time, duration_) / duration_) : 1.0f;
  return curve_ ? curve_->Evaluate(t) : EaseValue(ease_, t);
}

}  // namespace engine::detail
