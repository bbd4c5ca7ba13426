// The tweens game code starts: property tweens through a getter and a setter, the transform's
// placement, world rotations by an angle, sequences, and the calls on every tween of a target.
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {

namespace {

// Arithmetic of the values a property tween animates.
Color Sum(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Difference(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Scaled(const Color& a, float factor) { return {a.r * factor, a.g * factor, a.b * factor, a.a * factor}; }
template <class Value>
Value Sum(const Value& a, const Value& b) {
  return a + b;
}
template <class Value>
Value Difference(const Value& a, const Value& b) {
  return a - b;
}
template <class Value>
Value Scaled(const Value& a, float factor) {
  return a * factor;
}

// Each angle's change the shorter way round, in [−180, 180) degrees.
Vector3 ShorterWay(Vector3 degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    degrees[axis] -= 360.0f * std::floor((degrees[axis] + 180.0f) / 360.0f);
  }
  return degrees;
}

// A tween of one value read and written through two functions.
template <class Value>
class PropertyTween final : public detail::ValueTween {
 public:
  // `adjustChange`, when given, rewrites the change from start to end as it is taken.
  PropertyTween(double duration, std::function<Value()> get, std::function<void(Value)> set, Value end,
                Value (*adjustChange)(Value) = nullptr)
      : ValueTween(duration),
        get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        adjustChange_(adjustChange),
        start_(end),
        change_(end),
        final_(end),
        applied_(end) {}

 private:
  void Begin() override {
    if (blendable()) {
      change_ = end_;
      applied_ = Scaled(end_, 0.0f);
      return;
    }
    start_ = get_();
    change_ = relative() ? end_ : Difference(end_, start_);
    if (adjustChange_ != nullptr) change_ = adjustChange_(change_);
    // The end value exactly where it was given, so that completing lands on it.
    final_ = relative() || adjustChange_ != nullptr ? Sum(start_, change_) : end_;
  }

  void Apply(float progress) override {
    if (blendable()) {
      const Value now = Scaled(change_, progress);
      set_(Sum(get_(), Difference(now, applied_)));
      applied_ = now;
      return;
    }
    set_(progress == 1.0f ? final_ : Sum(start_, Scaled(change_, progress)));
  }

  std::function<Value()> get_;
  std::function<void(Value)> set_;
  Value end_;  // the end value, or the offset when relative or blendable
  Value (*adjustChange_)(Value);
  Value start_;
  Value change_;
  Value final_;
  Value applied_;  // blendable: the change added so far
};

// A turn about a world axis, added step by step to the rotation.
class WorldRotationTween final : public detail::ValueTween {
 public:
  WorldRotationTween(double duration, Transform& transform, Vector3 axis, float degrees)
      : ValueTween(duration), transform_(transform), axis_(axis), degrees_(degrees) {
    if (glm::length(axis_) <= 0.0f) {  // no axis: no turn
      axis_ = kUp;
      degrees_ = 0.0f;
    }
  }

 private:
  void Begin() override { applied_ = 0.0f; }
  void Apply(float progress) override {
    const float now = degrees_ * progress;
    transform_.SetRotation(AngleAxis(now - applied_, axis_) * transform_.rotation());
    applied_ = now;
  }

  Transform& transform_;  // lives as long as the tween's target, its game object
  Vector3 axis_;
  float degrees_;
  float applied_ = 0.0f;
};

Tween Start(std::unique_ptr<detail::ValueTween> tween, const TweenTarget& target) {
  tween->SetLife(target.life());
  TweenManager& manager = TweenManager::Current();
  const TweenId id = manager.Add(std::move(tween));
  return {manager, id};
}

// One coordinate of a vector property of a transform.
Tween AxisTween(Transform& transform, Axis axis, float end, float duration, Vector3 (Transform::*get)() const,
                void (Transform::*set)(Vector3)) {
  const int index = static_cast<int>(axis);
  return To<float>(
      transform, [&transform, get, index] { return (transform.*get)()[index]; },
      [&transform, get, set, index](float value) {
        Vector3 vector = (transform.*get)();
        vector[index] = value;
        (transform.*set)(vector);
      },
      end, duration);
}

}  // namespace

template <class Value>
Tween To(const TweenTarget& target, std::function<Value()> get, std::function<void(Value)> set,
         std::type_identity_t<Value> end, float duration) {
  return Start(std::make_unique<PropertyTween<Value>>(duration, std::move(get), std::move(set), end), target);
}

template Tween To<float>(const TweenTarget&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(const TweenTarget&, std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                           float);
template Tween To<Vector3>(const TweenTarget&, std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                           float);
template Tween To<Color>(const TweenTarget&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
  return Property(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween LocalMove(Transform& transform, Axis axis, float end, float duration) {
  return AxisTween(transform, axis, end, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Move(Transform& transform, Vector3 end, float duration) {
  return Property(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
  return Start(std::make_unique<PropertyTween<Vector3>>(
                   duration, [&transform] { return transform.localEulerAngles(); },
                   [&transform](Vector3 degrees) { transform.SetLocalEulerAngles(degrees); }, endDegrees,
                   mode == RotateMode::ShortestWay ? &ShorterWay : nullptr),
               transform);
}

Tween WorldRotateBy(Transform& transform, Vector3 axis, float degrees, float duration) {
  return Start(std::make_unique<WorldRotationTween>(duration, transform, axis, degrees), transform);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
  return Property(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Tween Scale(Transform& transform, Axis axis, float end, float duration) {
  return AxisTween(transform, axis, end, duration, &Transform::localScale, &Transform::SetLocalScale);
}

Sequence NewSequence() {
  TweenManager& manager = TweenManager::Current();
  const TweenId id = manager.Add(std::make_unique<detail::SequenceNode>());
  return {manager, id};
}

int CompleteTweensOf(const TweenTarget& target, bool withCallbacks) {
  return TweenManager::Current().Complete(target, withCallbacks);
}

int KillTweensOf(const TweenTarget& target) { return TweenManager::Current().Kill(target); }

}  // namespace engine::tween
