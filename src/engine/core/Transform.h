// The placement of one game object: local position, rotation and scale relative to its parent,
// the world values derived from them, and its place among its parent's children. A transform is
// part of its game object and lives and dies with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Hierarchy. Re-parenting keeps the world placement (keepWorld) or the local values. A transform
  // cannot become a child of itself or of one of its descendants; that is refused with a log line.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  // Moves it before its siblings: first in its parent's children, drawn under them.
  void SetAsFirstSibling();

  // Local placement, relative to the parent.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation) { localRotation_ = glm::normalize(rotation); }
  Vector3 localEulerAngles() const { return EulerFromQuaternion(localRotation_); }  // degrees
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = QuaternionFromEuler(degrees); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }  // degrees
  void SetEulerAngles(Vector3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }
  // The world scale as far as a scale vector can express it (exact without skew).
  Vector3 lossyScale() const;

  // Unit directions of the local axes in the world.
  Vector3 forward() const { return rotation() * kForward; }
  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  // A world point in this transform's local space (position, rotation and scale undone).
  Vector3 InverseTransformPoint(Vector3 point) const;

 private:
  friend class World;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
};

// What Ref<Transform> watches: the life of the transform's game object.
const std::shared_ptr<const bool>& AliveFlagOf(const Transform& transform);

}  // namespace engine
