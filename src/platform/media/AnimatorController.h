// An animation controller: the named keyframe clips that an animation player on an object can play
// ("camfu Animation", …). For now it knows each clip's name and length, which is what a player
// times itself by; the clips' keyframes come with the animation player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"

namespace platform {

struct AnimationClipInfo {
  std::string name;
  float length = 0.0f;  // seconds
};

class AnimatorController final : public Asset {
 public:
  AnimatorController(std::string name, std::vector<AnimationClipInfo> clips)
      : name_(std::move(name)), clips_(std::move(clips)) {}

  const std::string& name() const { return name_; }
  const std::vector<AnimationClipInfo>& clips() const { return clips_; }
  // The clip called `clipName`, or nullptr when the controller has none of that name.
  const AnimationClipInfo* FindClip(std::string_view clipName) const {
    for (const AnimationClipInfo& clip : clips_) {
      if (clip.name == clipName) return &clip;
    }
    return nullptr;
  }

 private:
  std::string name_;
  std::vector<AnimationClipInfo> clips_;
};

}  // namespace platform
