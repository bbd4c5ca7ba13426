// A keyframe clip: curves over time (seconds) for the local position, rotation (Euler angles,
// degrees) and scale components of objects in a tree, each object named by its path below the
// animated root ("" is the root itself, "Body/Lid" the child "Lid" of its child "Body"). A clip
// writes only the components it has curves for and plays once, holding its last frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Curve.h"

namespace engine {

class Transform;

enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
};

struct ClipChannel {
  std::string path;  // below the animated root, names joined by '/'
  ClipProperty property;
  Curve curve;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, std::vector<ClipChannel> channels);

  const std::string& name() const { return name_; }
  const std::vector<ClipChannel>& channels() const { return channels_; }
  // Seconds: the time of the last key of any channel.
  float length() const { return length_; }

  // Poses the tree under `root` as the clip has it at `time` seconds (held before 0 and after the
  // length). Channels whose path names no object are passed over.
  void Sample(Transform& root, float time) const;

  // The object at `path` below `root` (first child of each name), or nullptr.
  static Transform* Find(Transform& root, std::string_view path);

 private:
  std::string name_;
  std::vector<ClipChannel> channels_;
  float length_ = 0.0f;
};

}  // namespace engine
