// Transforms: the hierarchy, the order of siblings, and the world placement derived from the local one.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

const std::shared_ptr<const bool>& AliveFlagOf(const Transform& transform) {
  return AliveFlagOf(transform.gameObject());
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // IsChildOf counts a transform as its own child, so this also refuses parenting to itself. A
  // cycle would keep loops such as the one in root() from ever ending.
  if (newParent != nullptr && newParent->IsChildOf(*this)) {
    Log::Error("Transform::SetParent: \"" + owner_.name() + "\" cannot become a child of \"" +
               newParent->gameObject().name() + "\", which lies inside it; parent refused");
    return;
  }
  if (newParent != nullptr && (!newParent->gameObject().IsAlive() || newParent->gameObject().IsBeingDestroyed())) {
    Log::Error("Transform::SetParent: the new parent of \"" + owner_.name() + "\" has been destroyed; parent refused");
    return;
  }
  // Read before the hierarchy changes, because all three values are derived through the current
  // parent chain; afterwards they would mix the old local values with the new parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  owner_.world().Reparent(owner_, newParent);
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // Divides component by component, the reverse of lossyScale(): a world scale of 6 under a
    // parent whose world scale is 2 becomes a local 3.
    localScale_ = newParent != nullptr ? worldScale / newParent->lossyScale() : worldScale;
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::root() {
  Transform* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Transform::SetAsFirstSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin(), this);
}

Vector3 Transform::position() const {
  if (parent_ == nullptr) return localPosition_;
  // Only the parent's matrix applies, since an object's own rotation and scale do not move its
  // origin. Local (1, 0, 0) under an unrotated parent at (5, 0, 0) with scale 2 lies at (7, 0, 0).
  return Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1.0f));
}

void Transform::SetPosition(Vector3 worldPosition) {
  localPosition_ = parent_ == nullptr ? worldPosition
                                      : Vector3(parent_->worldToLocalMatrix() * Vector4(worldPosition, 1.0f));
}

Quaternion Transform::rotation() const {
  return parent_ == nullptr ? localRotation_ : parent_->rotation() * localRotation_;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
  // products do not commute.
  const Quaternion local = parent_ == nullptr ? worldRotation : glm::inverse(parent_->rotation()) * worldRotation;
  localRotation_ = glm::normalize(local);
}

Vector3 Transform::lossyScale() const {
  return parent_ == nullptr ? localScale_ : parent_->lossyScale() * localScale_;
}

Matrix4 Transform::localToWorldMatrix() const {
  // Recomputed up to the root on each call with nothing cached, so a changed ancestor shows at
  // once and the cost grows with depth.
  const Matrix4 local = ComposeTransform(localPosition_, localRotation_, localScale_);
  return parent_ == nullptr ? local : parent_->localToWorldMatrix() * local;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

}  // namespace engine
