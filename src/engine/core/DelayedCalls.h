// Calls of a component's operation by name, due at a point of scaled time. Each frame the calls
// whose time has come run by due time, then in the order they were scheduled, each as at its due
// time (a Time::Moment): what it schedules or starts counts from there, and a call it schedules
// that falls due before the frame's end runs in the same frame. One it schedules with no delay
// waits for the next frame, so that a call that schedules itself cannot hang a frame. A call whose
// component has been destroyed is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

class DelayedCalls {
 public:
  // A call counts as due once the clock is within this of its time, so that the rounding of
  // summed frame times never makes it a frame late.
  static constexpr double kTolerance = 1e-6;  // seconds

  void Schedule(Component& target, std::string name, double dueTime);
  void Cancel(const Component& target, std::string_view name);
  bool IsPending(const Component& target, std::string_view name) const;
  // Runs every call due by the frame's end on `time`'s scaled clock.
  void RunDue(Time& time);
  // The scaled time of the earliest call whose component is still there; nothing when none waits.
  std::optional<double> nextDueTime() const;

 private:
  struct Call {
    double dueTime;
    std::uint64_t order;
    Ref<Component> target;
    std::string name;
    bool waitsForNextFrame = false;  // scheduled with no delay by a call running in this frame
  };
  std::vector<Call> calls_;  // sorted by (dueTime, order)
  std::uint64_t nextOrder_ = 0;
  std::optional<double> runningDueTime_;  // of the call running now
};

}  // namespace engine
