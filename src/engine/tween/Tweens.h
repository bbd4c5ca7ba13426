// Starting tweens: of a transform's placement, of any value through a getter and a setter, and
// sequences; and completing or killing every tween of a target. Each call starts its tween on the
// current engine's tween manager and hands back a weak handle to set it up on:
//
//   tween::LocalMove(stack, Axis::Y, 0.5f, 0.3f).SetEase(jumpCurve).OnComplete([this] { Land(); });
//   tween::NewSequence().AppendInterval(0.2f).Append(tween::Scale(icon, Vector3(1.2f), 0.3f));
//
// A tween runs from the value its property has when it begins (after its delay; in a sequence,
// when the sequence reaches it) to the end value. Tweens of a transform are tagged with, and live
// as long as, its game object.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class Axis { X, Y, Z };

// How a tween of Euler angles turns: each angle from its start to its end value as given, so
// (0, 0, 0) → (0, 0, −180) turns through (0, 0, −90); or each angle by the shorter way round.
enum class RotateMode { PerAngle, ShortestWay };

namespace tween {

// Local position, whole or one axis.
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMove(Transform& transform, Axis axis, float end, float duration);
// World position.
Tween Move(Transform& transform, Vector3 end, float duration);
// Local Euler angles, degrees: the three angles are interpolated one by one and the rotation set
// from them. The start angles are read from the rotation, each in [0, 360).
Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::PerAngle);
// A turn by `degrees` about `axis` in world space, added step by step to whatever the rotation is
// (blendable by nature: several add up, and with a curve back to 0 the object rocks and settles
// exactly where it was).
Tween WorldRotateBy(Transform& transform, Vector3 axis, float degrees, float duration);
// Local scale, whole or one axis.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, Axis axis, float end, float duration);

// Any value (float, Vector2, Vector3 or Color) read with `get` and written with `set`, tagged with
// `target`; it dies quietly with the target, so the two functions may use it freely.
template <class Value>
Tween To(const TweenTarget& target, std::function<Value()> get, std::function<void(Value)> set,
         std::type_identity_t<Value> end, float duration);

// A property of `owner` (a component or game object) read and written by two of its member
// functions. How a widget's tween is added:
//
//   inline Tween Fade(AlphaGroup& group, float alpha, float duration) {
//     return tween::Property(group, &AlphaGroup::alpha, &AlphaGroup::SetAlpha, alpha, duration);
//   }
template <class Owner, class Getter, class Setter>
Tween Property(Owner& owner, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, Owner&>> end,
               float duration) {
  using Value = std::decay_t<std::invoke_result_t<Getter, Owner&>>;
  return To<Value>(
      owner, [&owner, get] { return std::invoke(get, owner); },
      [&owner, set](Value value) { std::invoke(set, owner, value); }, end, duration);
}

// An empty sequence to build on; it starts in the manager's next step.
Sequence NewSequence();

// Completes (with or without the callbacks still due) or kills every tween and sequence tagged
// with `target`; returns how many.
int CompleteTweensOf(const TweenTarget& target, bool withCallbacks = true);
int KillTweensOf(const TweenTarget& target);

}  // namespace tween
}  // namespace engine
