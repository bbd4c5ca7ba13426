// An animation controller: the named clips an animator can play, registered as an asset under a
// resource path ("Controller/CameraParent") and shared by every animator that loads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/media/AnimationClip.h"

namespace engine {

class AnimatorController final : public Asset {
 public:
  AnimatorController(std::string name, std::vector<AnimationClip> clips)
      : name_(std::move(name)), clips_(std::move(clips)) {}

  const std::string& name() const { return name_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  // The clip called `clipName`, or nullptr.
  const AnimationClip* FindClip(std::string_view clipName) const {
    for (const AnimationClip& clip : clips_) {
      if (clip.name() == clipName) return &clip;
    }
    return nullptr;
  }

 private:
  std::string name_;
  std::vector<AnimationClip> clips_;
};

}  // namespace engine
