// Small pieces the tile's moves share: the hinge a stack flips about, the new-type tag, sounds and
// vibrations, and finishing a running sequence through its handle.
#pragma once

#include <cmath>
#include <functional>

#include "rules/Direction.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/AudioManager.h"
#include "presentation/ResourceManager.h"

namespace touch_area_parts {

// How far a wobble leans the stack, degrees.
inline constexpr float kSwingDegrees = 30.0f;
// Seconds the new-type tag takes to shrink away or grow back.
inline constexpr float kTagScaleTime = 0.3f;

// Euler angles that tip a stack over toward `direction` by `degrees`: about −z toward +x, about
// +x toward +z.
inline engine::Vector3 TipToward(Direction direction, float degrees) {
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
inline void ScaleTag(engine::Transform* stackRoot, float scale) {
  if (stackRoot == nullptr || stackRoot->childCount() == 0) return;
  engine::Transform* own = stackRoot->GetChild(0);
  if (own->childCount() == 0) return;
  engine::tween::Scale(*own->GetChild(0), engine::Vector3(scale), kTagScaleTime);
}

// Completes the sequence `handle` names, if it runs; the handle may be cleared by its callbacks.
inline void CompleteRunning(const engine::Sequence& handle, bool withCallbacks) {
  engine::Sequence running = handle;
  if (running.IsActive()) running.Complete(withCallbacks);
}

// The hinge of a flip: an empty node under `parent` at `localPosition`, with `stack` re-hung under
// it keeping its world placement.
inline engine::GameObject* MakeHinge(engine::Transform& parent, engine::Vector3 localPosition,
                                       engine::Transform& stack) {
  engine::GameObject* hinge = engine::Engine::Current().world().CreateObject("flipObject", &parent);
  hinge->transform().SetLocalPosition(localPosition);
  stack.SetParent(&hinge->transform(), true);
  return hinge;
}

// The flip about `hinge` from upright to `target` Euler angles, then `end`; the sequence lives as
// long as `owner`.
inline engine::Sequence FlipSequence(engine::GameObject& hinge, engine::Vector3 target, float seconds,
                                       const engine::Curve& ease, std::function<void()> end,
                                       const engine::TweenTarget& owner) {
  engine::Sequence flip = engine::tween::NewSequence();
  flip.Append(engine::tween::LocalRotate(hinge.transform(), target, seconds).SetEase(ease))
      .AppendCallback(std::move(end))
      .SetTarget(owner);
  return flip;
}

}  // namespace touch_area_parts
