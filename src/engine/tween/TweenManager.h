// The tween manager: the engine's one scheduler of tweens and sequences. It owns every tween that
// runs on its own (a sequence owns its steps), steps them all once a frame in the animation phase,
// after the per-frame steps, by the scaled frame time and in order of creation, and frees the ended
// ones after the step. Game code reaches it through the functions of Tweens.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager final : public FrameService {
 public:
  // The manager of the current engine, whose clock tells it the moment each tween is made at.
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, made on first use.
  static TweenManager& Current();

  Phase phase() const override { return Phase::Animation; }
  // A tween's time starts at the moment it is made (Time::moment()): made in a per-frame step or
  // an input handler, this frame's step places it at time 0 (so it reads its start value, and
  // finishes at once if it takes no time); made by a callback of a tween that ended partway
  // through the step, the same step brings it on by the time left after that callback, so chains
  // lose nothing; made after the step (by a delayed call, or between frames), the next step brings
  // it on from that moment. Later steps add the clock's change.
  void Step(const Time& time) override;

  // Kills, or completes, every tween and sequence tagged with `target` that runs on its own (the
  // steps of a sequence belong to it); returns how many. Tweens started meanwhile by callbacks are
  // left alone.
  int Kill(const TweenTarget& target);
  int Complete(const TweenTarget& target, bool withCallbacks);

  // Tweens and sequences running on their own, not yet ended.
  int activeCount() const;

  // Takes a tween made by a builder of Tweens.h; it runs from the next step on.
  TweenId Add(std::unique_ptr<detail::Node> node);

 private:
  friend class TweenHandle;
  friend class Sequence;

  struct Slot {
    std::unique_ptr<detail::Node> node;
    std::uint32_t generation = 1;
  };

  detail::Node* Find(TweenId id) const;
  // Hands a tween that has not started to a sequence; its handles read as inactive from then on.
  std::unique_ptr<detail::Node> Take(TweenId id);
  void Release(std::uint32_t slot);
  // Runs `operation` on every running node tagged with `target` that was there when it began.
  template <class Operation>
  int ForEachTaggedWith(const TweenTarget& target, Operation operation);
  const std::shared_ptr<const bool>& aliveFlag() const { return aliveReadOnly_; }

  const Time& time_;
  double lastTime_;  // the clock at the previous step, scaled seconds
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> aliveReadOnly_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<detail::Node*> order_;  // in order of creation; null where a tween joined a sequence
  std::vector<std::unique_ptr<detail::Node>> toFree_;  // ended, freed after a step's bookkeeping
};

}  // namespace engine
