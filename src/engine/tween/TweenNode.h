// What the tween manager runs: one tween of a property, or a sequence of them. Game code never sees
// these; it holds the weak handles of Tween.h. The manager owns every node that runs on its own, a
// sequence owns the nodes it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

// Times within this of a boundary count as on it, so that summed frame times never make a tween,
// a wait or a callback a frame late (the same tolerance as delayed calls).
inline constexpr double kTimeTolerance = 1e-6;  // seconds

// When, in the frame, a node reaches the position it is being brought to, for the callbacks it
// crosses on the way: `leftover` scaled seconds before the end of the manager's step. A step crosses
// a callback `seconds` before that position as at that much more leftover; a jump to the end
// (Complete) crosses every callback at the moment it was asked for.
struct StepMoment {
  double leftover = 0.0;
  bool jump = false;

  StepMoment Before(double seconds) const {
    return jump ? *this : StepMoment{leftover + (seconds > 0.0 ? seconds : 0.0), false};
  }
};

// The life of a tween: a delay, then one or more cycles (endless when loops < 0), then the end.
// Positions are seconds since the node was started, delay included; a node placed at a position
// past its end finishes and hands back the time left over.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Advances by `seconds` to the end of the manager's step; what the manager does each frame.
  // Returns the time left over.
  double Step(double seconds) { return GoTo(position_ + seconds, true, {}); }
  // Places the node at `position`, reached at `atPosition`, crossing everything between in time
  // order; each callback runs as at its own moment (a Time::Moment). Returns the time left over
  // past the end once the node has finished.
  double GoTo(double position, bool runCallbacks, StepMoment atPosition);
  // Jumps to the end of the current cycle and ends, with or without the callbacks still due, which
  // run at the moment the running code stands for. Asked for from inside its own step (a
  // callback), it takes effect, as at that callback's moment, as soon as the callback returns.
  void Complete(bool withCallbacks);
  // Ends where it is; no callback runs.
  void Kill() { ended_ = true; }
  // Back to the first state of its first cycle, keeping the start values it captured; for the
  // steps of a sequence that loops.
  void Restart();

  bool ended() const { return ended_; }
  // Stepped, completed or killed at least once: its set-up is fixed.
  bool started() const { return started_; }
  // Delay plus every cycle; only for a finite number of loops.
  double TotalLength() const { return delay_ + CycleLength() * (loops_ < 1 ? 1 : loops_); }

  // Set-up, before the first step.
  void SetLife(std::shared_ptr<const bool> life) { life_ = std::move(life); }
  void SetDelay(double seconds) { delay_ = seconds < 0.0 ? 0.0 : seconds; }
  void SetLoops(int loops) { loops_ = loops == 0 ? 1 : loops; }
  int loops() const { return loops_; }
  void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

  // Whether it is tagged with the live target whose alive flag is `life`.
  bool IsTaggedWith(const bool* life) const { return life_ && life_.get() == life && *life_; }

  // The manager's bookkeeping: the scaled time of the moment it was made, from which its time runs.
  double madeAt = 0.0;
  std::uint32_t slot = 0;

 protected:
  // The length of one cycle, seconds.
  virtual double CycleLength() const = 0;
  // First reached, after the delay: captures the start values.
  virtual void Begin() = 0;
  // Places the current cycle at `time` (0 … CycleLength()), not earlier than it was, reached at
  // `atTime`.
  virtual void AdvanceCycle(double time, bool runCallbacks, StepMoment atTime) = 0;
  // Back to the first state of a cycle.
  virtual void RewindCycle() = 0;

  bool TargetAlive() const { return !life_ || *life_; }
  // Runs `callback` as at `moment`, so that what it schedules or starts counts from there.
  static void RunAt(StepMoment moment, const std::function<void()>& callback);

  // A Complete asked for while the node was busy stepping: whether with callbacks, and when.
  bool completeRequested_ = false;
  bool completeWithCallbacks_ = false;
  StepMoment completeMoment_;

 private:
  void Finish(bool runCallbacks, StepMoment moment);

  std::shared_ptr<const bool> life_;  // the target's alive flag; none for an untagged sequence
  double delay_ = 0.0;
  int loops_ = 1;
  std::function<void()> onComplete_;

  double position_ = 0.0;
  int cycle_ = 0;
  bool begun_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool busy_ = false;
};

// A tween of one value over a duration, eased by name or by a curve.
class ValueTween : public Node {
 public:
  explicit ValueTween(double duration) : duration_(duration < 0.0 ? 0.0 : duration) {}

  void SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
  }
  void SetCurve(const Curve& curve) { curve_ = curve; }
  // The end value is start + the given value.
  void SetRelative() { relative_ = true; }
  // Each step adds its change since the previous step, so tweens on one property add up.
  void SetBlendable() { blendable_ = true; }

 protected:
  double CycleLength() const override { return duration_; }
  void AdvanceCycle(double time, bool, StepMoment) override { Apply(Progress(time)); }
  void RewindCycle() override { Apply(Progress(0.0)); }

  // Sets the property `progress` of the way (0 start, 1 end; may overshoot either way).
  virtual void Apply(float progress) = 0;

  bool relative() const { return relative_; }
  bool blendable() const { return blendable_; }

 private:
  float Progress(double time) const;

  double duration_;
  Ease ease_ = Ease::OutQuad;
  std::optional<Curve> curve_;
  bool relative_ = false;
  bool blendable_ = false;
};

// Tweens and callbacks placed on one timeline. A step begins when the sequence reaches its start;
// steps are crossed in order of start (then of adding), so each begins from the values the steps
// before it left.
class SequenceNode final : public Node {
 public:
  double length() const { return length_; }
  // Where the most recently added tween or callback starts: where a join puts the next.
  double lastStart() const { return lastStart_; }

  void AddTween(double start, std::unique_ptr<Node> tween);
  void AddCallback(double start, std::function<void()> callback);
  void AddInterval(double seconds);

 protected:
  double CycleLength() const override { return length_; }
  void Begin() override {}
  void AdvanceCycle(double time, bool runCallbacks, StepMoment atTime) override;
  void RewindCycle() override;

 private:
  enum class State { Pending, Running, Done };
  struct Entry {
    double start;
    std::unique_ptr<Node> tween;     // or
    std::function<void()> callback;  // when there is no tween
    State state = State::Pending;
  };

  void Insert(Entry entry, double end);

  std::vector<Entry> entries_;  // by start, then by order of adding
  std::size_t next_ = 0;        // the first entry not yet reached in this cycle
  double length_ = 0.0;
  double lastStart_ = 0.0;
};

}  // namespace engine::detail
