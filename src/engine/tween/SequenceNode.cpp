// Sequences: placing steps on the timeline and crossing them in time order.
#include <algorithm>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

void SequenceNode::AddTween(double start, std::unique_ptr<Node> tween) {
  const double end = start + tween->TotalLength();
  Insert({start, std::move(tween), {}}, end);
}

void SequenceNode::AddCallback(double start, std::function<void()> callback) {
  Insert({start, nullptr, std::move(callback)}, start);
}

void SequenceNode::AddInterval(double seconds) { length_ += std::max(0.0, seconds); }

void SequenceNode::Insert(Entry entry, double end) {
  const double start = std::max(0.0, entry.start);
  entry.start = start;
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), start,
                                      [](double time, const Entry& other) { return time < other.start; });
  entries_.insert(place, std::move(entry));
  length_ = std::max(length_, end);
  lastStart_ = start;
}

void SequenceNode::AdvanceCycle(double time, bool runCallbacks, StepMoment atTime) {
  double target = time;
  bool run = runCallbacks;
  StepMoment atTarget = atTime;
  // When in the frame the sequence is at cycle time `t`.
  const auto at = [&](double t) { return atTarget.Before(target - t); };
  // After a callback: false when it ended the sequence; when it asked for completion, run on to
  // the end of the cycle with the callbacks it chose, at the moment it asked.
  const auto carryOn = [&] {
    if (completeRequested_) {
      target = length_;
      run = completeWithCallbacks_;
      atTarget = completeMoment_;
    }
    return !ended();
  };
  while (true) {
    const double boundary = next_ < entries_.size() ? std::min(target, entries_[next_].start) : target;
    // Everything running reaches the boundary before anything starts there, so a step that starts
    // where another ends begins from the value that one left.
    for (std::size_t i = 0; i < next_; ++i) {
      Entry& entry = entries_[i];
      if (entry.state != State::Running) continue;
      entry.tween->GoTo(std::max(0.0, boundary - entry.start), run, at(boundary));
      if (entry.tween->ended()) entry.state = State::Done;
      if (!carryOn()) return;
    }
    if (next_ < entries_.size() && entries_[next_].start <= boundary + kTimeTolerance) {
      Entry& entry = entries_[next_++];
      if (entry.tween) {
        entry.state = State::Running;
        entry.tween->GoTo(std::max(0.0, boundary - entry.start), run, at(boundary));
        if (entry.tween->ended()) entry.state = State::Done;
      } else {
        entry.state = State::Done;
        if (run) RunAt(at(boundary), entry.callback);
      }
      if (!carryOn()) return;
      continue;
    }
    if (boundary >= target - kTimeTolerance) return;
  }
}

void SequenceNode::RewindCycle() {
  // Latest first, so that a property several steps animate ends at the first one's start.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->tween) entry->tween->Restart();
    entry->state = State::Pending;
  }
  next_ = 0;
}

}  // namespace engine::detail
