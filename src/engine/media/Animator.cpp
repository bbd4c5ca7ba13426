// Playing controller clips on the game clock.
#include "engine/media/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Steps one clip at a time: Play picks it from the controller and notes the start time, and Pose
// samples it at the time elapsed since, on Play and again on each update, until the clip ends. A
// null clip_ means nothing is playing. It points into the controller's own clips, so changing the
// controller has to drop it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  clip_ = nullptr;
}

bool Animator::Play(std::string_view clipName) {
  const AnimationClip* clip = controller_ ? controller_->FindClip(clipName) : nullptr;
  if (clip == nullptr) {
    Log::Error("Animator::Play: \"" + gameObject().name() + "\" has no clip \"" + std::string(clipName) + "\" in " +
               (controller_ ? "controller \"" + controller_->name() + "\"" : std::string("its missing controller")) +
               "; add the clip to the controller");
    return false;
  }
  clip_ = clip;
  clipName_ = clip->name();
  // Set before Pose, which measures from it. A clip of length 0 ends inside that first Pose, so
  // Play returns true with isPlaying() already false.
  start_ = Engine::Current().time().time();
  Pose();
  return true;
}

void Animator::OnEnable() { ComponentRegistry<Animator>::Join(*this); }

void Animator::OnDisable() { ComponentRegistry<Animator>::Leave(*this); }

void Animator::OnUpdate() {
  if (clip_ != nullptr) Pose();
}

void Animator::Pose() {
  const double elapsed = Engine::Current().time().time() - start_;
  // The clock's tolerance: a clip of 0.5 s ends on frame 30, whatever the rounding of the sums.
  const bool ended = elapsed >= static_cast<double>(clip_->length()) - DelayedCalls::kTolerance;
  clip_->Sample(transform(), ended ? clip_->length() : static_cast<float>(elapsed));
  if (ended) clip_ = nullptr;
}

}  // namespace engine
