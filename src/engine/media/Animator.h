// Plays the clips of an animation controller on its object's tree, one at a time, on the scaled
// game clock. Playing a clip poses the tree at its first frame at once; each per-frame step poses
// it at the time since Play; when the clip's length has passed the tree is left at its last frame
// and the animator stops writing, so tweens may move those objects afterwards. Live animators are in
// ComponentRegistry<Animator>.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/media/AnimatorController.h"

namespace engine {

class Animator final : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr)
      : controller_(std::move(controller)) {}

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // A new controller stops the clip that was playing.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Plays the clip `clipName` from its start, in place of any playing one. False, with a log line,
  // when the controller has no clip of that name.
  bool Play(std::string_view clipName);
  // Stops where it is: the tree keeps its current pose.
  void Stop() { clip_ = nullptr; }
  // Whether a clip is playing (it has not reached its last frame).
  bool isPlaying() const { return clip_ != nullptr; }
  // The clip playing or last played; "" before any.
  const std::string& clipName() const { return clipName_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // Poses the tree at the current game time; stops at the clip's end.
  void Pose();

  std::shared_ptr<const AnimatorController> controller_;
  const AnimationClip* clip_ = nullptr;
  std::string clipName_;
  double start_ = 0.0;  // scaled game time of Play, seconds
};

}  // namespace engine
