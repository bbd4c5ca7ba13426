// Delayed calls: scheduling, cancelling and running them in time order.
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void DelayedCalls::Schedule(Component& target, std::string name, double dueTime) {
  // While a call due at 2.0 runs, a new one due at 2.0 waits, but one due at 2.5 may still run
  // this frame.
  const bool waits = runningDueTime_ && dueTime <= *runningDueTime_ + kTolerance;
  Call call{dueTime, nextOrder_++, Ref<Component>(&target), std::move(name), waits};
  // The newest order number places a call behind those with an equal due time, keeping the sorting
  // that lets RunDue and nextDueTime take the first match as the earliest.
  const auto position = std::upper_bound(calls_.begin(), calls_.end(), call, [](const Call& a, const Call& b) {
    return a.dueTime < b.dueTime || (a.dueTime == b.dueTime && a.order < b.order);
  });
  calls_.insert(position, std::move(call));
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
  std::erase_if(calls_, [&](const Call& call) { return call.target.Get() == &target && call.name == name; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return call.target.Get() == &target && call.name == name; });
}

void DelayedCalls::RunDue(Time& time) {
  const double now = time.time();
  // One at a time, as a call may schedule another due before the frame's end.
  while (true) {
    const auto next = std::find_if(calls_.begin(), calls_.end(), [](const Call& call) { return !call.waitsForNextFrame; });
    if (next == calls_.end() || next->dueTime > now + kTolerance) break;
    // Taken out before it runs, because the operation may schedule or cancel calls and so
    // invalidate `next`.
    const Call call = std::move(*next);
    calls_.erase(next);
    Component* target = call.target.Get();
    if (target == nullptr) continue;
    // With now at 5.0 and a call due at 4.9, the offset is 0.1; a CallLater of 0.05 from it falls
    // due at 4.95, within this loop.
    const Time::Moment moment(time, now - call.dueTime);
    runningDueTime_ = call.dueTime;
    target->RunCall(call.name);
    runningDueTime_.reset();
  }
  // Cleared only after the loop, which would otherwise pick the waiting calls up again in this
  // frame.
  for (Call& call : calls_) call.waitsForNextFrame = false;
  std::erase_if(calls_, [](const Call& call) { return !call.target; });
}

std::optional<double> DelayedCalls::nextDueTime() const {
  const auto next = std::find_if(calls_.begin(), calls_.end(), [](const Call& call) { return bool(call.target); });
  if (next == calls_.end()) return std::nullopt;
  return next->dueTime;
}

}  // namespace engine
