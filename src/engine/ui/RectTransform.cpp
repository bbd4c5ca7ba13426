// Rectangles from anchors, pivots and sizes, kept in step with the transform's local position.
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Goes down the tree depth first, noting each rectangle's present anchored position. A child
// without a rect transform ends its branch: it counts as an empty rectangle for whatever lies
// under it, so nothing there can shift with the change.
void KeepAnchoredPositions(RectTransform& rect, std::vector<std::pair<RectTransform*, Vector2>>& kept) {
  kept.emplace_back(&rect, rect.anchoredPosition());
  const Transform& transform = rect.transform();
  for (int index = 0; index < transform.childCount(); ++index) {
    if (auto* child = transform.GetChild(index)->gameObject().GetComponent<RectTransform>()) {
      KeepAnchoredPositions(*child, kept);
    }
  }
}

}  // namespace

template <class Change>
void RectTransform::ChangeLayout(Change change) {
  // Every rectangle below depends on this one only through sizes, so the anchored positions read
  // before the change can be written back in any order after it.
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  // Must come before the change: an anchored position is worked out from the current anchors,
  // pivot and parent size, so a later reading would already be off.
  KeepAnchoredPositions(*this, kept);
  change();
  for (const auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 pivot) {
  ChangeLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSize(Vector2 size) {
  // Solves rect()'s size formula for the size delta. In a parent 400 wide with anchors 0 and 1, a
  // width of 300 gives 300 - 400 = -100.
  SetSizeDelta(size - ParentRect().size() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (parent == nullptr) return {};
  const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  return parentRect != nullptr ? parentRect->rect() : Rect{};
}

// In a parent reaching from x = -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50; a pivot of 0
// refers to -50, a pivot of 0.5 to 0.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const Vector2 low = parent.min() + anchorMin_ * parent.size();
  const Vector2 high = parent.min() + anchorMax_ * parent.size();
  return low + (high - low) * pivot_;
}

Vector2 RectTransform::anchoredPosition() const {
  return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = AnchorReference() + position;
  // The layout works in x and y only, so the depth is carried over.
  transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

Rect RectTransform::rect() const {
  const Vector2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Puts the pivot at the origin: a width of 100 with pivot 0.5 spans -50 to 50.
  const Vector2 min = -pivot_ * size;
  return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect local = rect();
  const Matrix4 toWorld = transform().localToWorldMatrix();
  const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
  return {corner(local.xMin(), local.yMin()), corner(local.xMin(), local.yMax()),
          corner(local.xMax(), local.yMax()), corner(local.xMax(), local.yMin())};
}

Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  Vector2 min(corners[0]);
  Vector2 max(corners[0]);
  for (const Vector3& corner : corners) {
    min = glm::min(min, Vector2(corner));
    max = glm::max(max, Vector2(corner));
  }
  return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Matrix4 toLocal = transform().worldToLocalMatrix();
  const Vector3 origin(toLocal * Vector4(screenPoint, 0.0f, 1.0f));
  // The 0 as fourth component makes this a direction, so the element's translation does not enter;
  // the point above takes 1 for the opposite reason.
  const Vector3 along(toLocal * Vector4(kForward, 0.0f));
  if (std::abs(along.z) < 1e-6f) return std::nullopt;
  // Slides along the line until z is 0: with origin.z 6 and along.z 2 it steps back three times
  // `along`. The check above keeps the divisor away from zero.
  const Vector3 onPlane = origin - along * (origin.z / along.z);
  return Vector2(onPlane);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const auto local = ScreenToLocal(screenPoint);
  return local && rect().Contains(*local);
}

RectTransform* CreateInterfaceObject(World& world, std::string name, Transform* parent) {
  return world.CreateObject(std::move(name), parent)->AddComponent<RectTransform>();
}

}  // namespace engine
