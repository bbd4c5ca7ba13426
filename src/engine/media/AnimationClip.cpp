// Sampling clips onto a tree of transforms.
#include "engine/media/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The values a clip sets on one object: position, Euler angles and scale, each component present
// or not.
struct Pose {
  Vector3 values[3]{};
  bool set[3][3]{};
};

// Relies on ClipProperty listing x, y, z for position, then rotation, then scale: RotationY is 4,
// so group 1 and axis 1. Reordering the enum would send curves to the wrong component.
int Group(ClipProperty property) { return static_cast<int>(property) / 3; }
int Axis(ClipProperty property) { return static_cast<int>(property) % 3; }

// The components the pose sets replace those of `current`.
Vector3 Merge(Vector3 current, const Pose& pose, int group) {
  for (int axis = 0; axis < 3; ++axis) {
    if (pose.set[group][axis]) current[axis] = pose.values[group][axis];
  }
  return current;
}

bool Any(const Pose& pose, int group) { return pose.set[group][0] || pose.set[group][1] || pose.set[group][2]; }

}  // namespace

AnimationClip::AnimationClip(std::string name, std::vector<ClipChannel> channels)
    : name_(std::move(name)), channels_(std::move(channels)) {
  for (const ClipChannel& channel : channels_) {
    // Looks only at each curve's last key, which counts on the keys being in time order. A curve
    // without keys adds nothing to the length.
    if (!channel.curve.keys().empty()) length_ = std::max(length_, channel.curve.keys().back().time);
  }
}

Transform* AnimationClip::Find(Transform& root, std::string_view path) {
  Transform* node = &root;
  while (!path.empty() && node != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Body/Lid" gives the name "Body" and leaves "Lid"; with no slash left the path becomes
    // empty, which ends the loop after this name.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Transform* parent = node;
    node = nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->GetChild(i)->gameObject().name() == name) {
        node = parent->GetChild(i);
        break;
      }
    }
  }
  return node;
}

void AnimationClip::Sample(Transform& root, float time) const {
  // Collected per object first, so three rotation channels end in one SetLocalEulerAngles call. If
  // two channels drive the same component, the later one wins.
  std::map<Transform*, Pose> poses;
  for (const ClipChannel& channel : channels_) {
    Transform* target = Find(root, channel.path);
    if (target == nullptr) continue;
    Pose& pose = poses[target];
    const int group = Group(channel.property);
    const int axis = Axis(channel.property);
    pose.values[group][axis] = channel.curve.Evaluate(time);
    pose.set[group][axis] = true;
  }
  for (auto& [target, pose] : poses) {
    // A group without curves is not written at all; in a group with some, Merge fills the missing
    // axes from the current value.
    if (Any(pose, 0)) target->SetLocalPosition(Merge(target->localPosition(), pose, 0));
    if (Any(pose, 1)) target->SetLocalEulerAngles(Merge(target->localEulerAngles(), pose, 1));
    if (Any(pose, 2)) target->SetLocalScale(Merge(target->localScale(), pose, 2));
  }
}

}  // namespace engine
