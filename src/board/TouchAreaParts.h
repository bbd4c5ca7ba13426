// Small pieces the tile's moves share: the hinge a stack flips about, the new-type tag, sounds and
// vibrations, and finishing a running sequence through its handle.
#pragma once

#include <cmath>
#include <functional>

#include "data/Direction.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "presentation/AudioManager.h"
#include "presentation/ResourceManager.h"

namespace touch_area_parts {

// How far a wobble leans the stack, degrees.
inline constexpr float kSwingDegrees = 30.0f;
// Seconds the new-type tag takes to shrink away or grow back.
inline constexpr float kTagScaleTime = 0.3f;

// Euler angles that tip a stack over toward `direction` by `degrees`: about −z toward +x, about
// +x toward +z.
inline platform::Vector3 TipToward(Direction direction, float degrees) {
  switch (direction) {
    case Direction::Right:
      return {0.0f, 0.0f, -degrees};
    case Direction::Left:
      return {0.0f, 0.0f, degrees};
    case Direction::Up:
      return {degrees, 0.0f, 0.0f};
    case Direction::Down:
      return {-degrees, 0.0f, 0.0f};
  }
  return {0.0f, 0.0f, 0.0f};
}

// An angle read back from a rotation ([0, 360)) as one in (−180, 180].
inline float SignedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

inline void PlaySound(const ResourceManager::ClipRef& clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

inline void Vibrate(Vibrate_Level level) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate(level);
}

// Scales the new-type tag (the first child of the tile's own object, itself the stack root's first
// child) to `scale`, if the object wears one.
inline void ScaleTag(platform::Transform* stackRoot, float scale) {
  if (stackRoot == nullptr || stackRoot->childCount() == 0) return;
  platform::Transform* own = stackRoot->GetChild(0);
  if (own->childCount() == 0) return;
  platform::tween::Scale(*own->GetChild(0), platform::Vector3(scale), kTagScaleTime);
}

// Completes the sequence `handle` names, if it runs; the handle may be cleared by its callbacks.
inline void CompleteRunning(const platform::Sequence& handle, bool withCallbacks) {
  platform::Sequence running = handle;
  if (running.IsActive()) running.Complete(withCallbacks);
}

// The hinge of a flip: an empty node under `parent` at `localPosition`, with `stack` re-hung under
// it keeping its world placement.
inline platform::GameObject* MakeHinge(platform::Transform& parent, platform::Vector3 localPosition,
                                       platform::Transform& stack) {
  platform::GameObject* hinge = platform::Engine::Current().world().CreateObject("flipObject", &parent);
  hinge->transform().SetLocalPosition(localPosition);
  stack.SetParent(&hinge->transform(), true);
  return hinge;
}

// The flip about `hinge` from upright to `target` Euler angles, then `end`; the sequence lives as
// long as `owner`.
inline platform::Sequence FlipSequence(platform::GameObject& hinge, platform::Vector3 target, float seconds,
                                       const platform::Curve& ease, std::function<void()> end,
                                       const platform::TweenTarget& owner) {
  platform::Sequence flip = platform::tween::NewSequence();
  flip.Append(platform::tween::LocalRotate(hinge.transform(), target, seconds).SetEase(ease))
      .AppendCallback(std::move(end))
      .SetTarget(owner);
  return flip;
}

}  // namespace touch_area_parts
