// Weak handles on running tweens and sequences, and the target a tween is tagged with. The tween
// manager owns what runs; a handle only names it, stays safe to use after the tween has ended (it
// then reads as inactive and its operations do nothing) and even after the engine has ended.
// Start tweens with the functions of Tweens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
namespace detail {
class Node;
class SequenceNode;
class ValueTween;
}  // namespace detail

// What a tween is tagged with and lives as long as: a game object, a component or a transform (a
// transform stands for its game object, so tweens of a transform are found by either).
class TweenTarget {
 public:
  template <class T, class = decltype(AliveFlagOf(std::declval<const T&>()))>
  TweenTarget(const T& target)  // NOLINT(google-explicit-constructor): any object can be a target
      : life_(AliveFlagOf(target)) {}

  // The target's alive flag: unique to it for as long as anyone remembers it.
  const std::shared_ptr<const bool>& life() const { return life_; }

 private:
  std::shared_ptr<const bool> life_;
};

// Which tween of which manager; the generation tells a slot's successive tweens apart.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

// What every handle can do. An empty handle (default-made) is inactive.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Made and not yet ended (finished, completed, killed, or its target destroyed).
  bool IsActive() const;
  // Stops where it is; no callback runs.
  void Kill();
  // Jumps to the end: every remaining tween to its end value, then (withCallbacks) every callback
  // still due, once each, and the completion callback. A loop ends with its current cycle.
  void Complete(bool withCallbacks = true);

 protected:
  TweenHandle(TweenManager& manager, TweenId id);

  detail::Node* Resolve() const;
  // The node, if it may still be set up (made in this frame and not stepped yet); logs otherwise.
  detail::Node* SetUp(const char* what) const;

 private:
  friend class Sequence;

  TweenManager* manager_ = nullptr;
  std::shared_ptr<const bool> managerAlive_;
  TweenId id_;
};

// A tween of one property. Set it up where it is made; it starts in the manager's next step.
class Tween : public TweenHandle {
 public:
  Tween() = default;
  Tween(TweenManager& manager, TweenId id) : TweenHandle(manager, id) {}

  // Ease by name (out-quad unless told), or by a curve: the progress at time t is the curve's
  // value at t / duration, unclamped (a curve back to 0 brings the property back to its start).
  Tween& SetEase(Ease ease);
  Tween& SetEase(const Curve& curve);
  // Seconds before it begins; it reads its start value when it begins.
  Tween& SetDelay(float seconds);
  // The end value is the start value plus the value given.
  Tween& SetRelative();
  // Relative, and each step adds only its change since the previous step, so blendable tweens on
  // one property add up (and leave room for anything else that moves it).
  Tween& SetBlendable();
  // Runs when it finishes or is completed with callbacks; not when killed or its target dies.
  Tween& OnComplete(std::function<void()> callback);

 private:
  detail::ValueTween* SetUpTween(const char* what) const;
};

// Tweens, waits and callbacks on one timeline. A tween given to a sequence belongs to it: its own
// handle reads as inactive from then on. Build a sequence in the frame it is made.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  Sequence(TweenManager& manager, TweenId id) : TweenHandle(manager, id) {}

  // After everything added so far.
  Sequence& Append(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  // Together with the tween or callback added last (at its start).
  Sequence& Join(const TweenHandle& tween);

  // Cycles to run; -1 for endless. Each cycle restarts every step from its first state: the
  // steps go back to the values they started from in the first cycle.
  Sequence& SetLoops(int loops);
  // Tags the sequence with a target: it dies quietly with it and is found by the calls on every
  // tween of that target. Give one to a sequence whose callbacks use a component.
  Sequence& SetTarget(const TweenTarget& target);

 private:
  detail::SequenceNode* SetUpSequence(const char* what) const;
  void AddTween(double start, const TweenHandle& tween);
};

}  // namespace engine
