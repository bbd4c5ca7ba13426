/*
 * Keeps pending calls sorted by due time, then scheduling order, so those due form a prefix that
 * RunDue can cut off in one piece. Targets are weak: a destroyed component's calls are skipped,
 * then erased by RunDue.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void DelayedCalls::Schedule(Component& target, std::string name, double dueTime) {
  Call call{dueTime, nextOrder_++, Ref<Component>(&target), std::move(name)};
  // The newest call has the highest order, so it lands after equal times: with 1, 2, 2 waiting, a
  // new 2 goes last.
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

void DelayedCalls::RunDue(double now) {
  const auto firstLater = std::find_if(calls_.begin(), calls_.end(),
                                       [&](const Call& call) { return call.dueTime > now + kTolerance; });
  // Moved out before any runs, because an operation may schedule calls and so change calls_ during
  // the loop.
  std::vector<Call> due(std::make_move_iterator(calls_.begin()), std::make_move_iterator(firstLater));
  calls_.erase(calls_.begin(), firstLater);
  for (const Call& call : due) {
    // Resolved just before its turn, since an earlier call may have destroyed the target.
    if (Component* target = call.target.Get()) target->RunCall(call.name);
  }
  std::erase_if(calls_, [](const Call& call) { return !call.target; });
}

std::optional<double> DelayedCalls::nextDueTime() const {
  const auto next = std::find_if(calls_.begin(), calls_.end(), [](const Call& call) { return bool(call.target); });
  if (next == calls_.end()) return std::nullopt;
  return next->dueTime;
}

}  // namespace engine
