// The layout rectangle of an interface element: a component beside its object's Transform.
//
// The rectangle follows from the parent's: the anchors (min and max) mark fractions of the parent's
// rectangle; the size delta is what the rectangle adds to the distance between the anchors (its
// whole size when both anchors are one point); the pivot is the fraction of the rectangle that sits
// at the element's local origin, about which it turns and scales; the anchored position places the
// pivot relative to the anchors' reference point (the point between the anchors at the pivot's
// fractions). A parent without a rect transform counts as an empty rectangle at its origin.
//
// The Transform's local position stays the one truth of placement (local rotation and scale stay
// there too): the anchored position is read from it and written into it, so tweens of either agree.
// Changing a rectangle's anchors, pivot or size keeps the anchored position of the element and of
// every rect transform below it, so stretched children follow their parent. Re-parenting keeps the
// local position (Transform's rule); lay an element out after giving it its parent. Units are
// design units; under a canvas, world space is screen pixels.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class World;

class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);

  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);

  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);
  // The rectangle's size; SetSize changes the size delta and leaves the anchors where they are.
  Vector2 size() const { return rect().size(); }
  void SetSize(Vector2 size);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // The rectangle in the element's own space (the pivot at the origin), design units.
  Rect rect() const;
  // The rectangle the anchors refer to, in the parent's space.
  Rect ParentRect() const;

  // The rectangle's corners in world space (screen pixels under a canvas): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The smallest screen rectangle holding the world corners, pixels.
  Rect WorldRect() const;
  // Where the line along z through a screen point meets the element's plane, in its own space;
  // none when the element is turned edge-on to the screen.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

 private:
  Vector2 AnchorReference() const;  // in the parent's space
  template <class Change>
  void ChangeLayout(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

// A new interface element: an object with a rect transform, a child of `parent` (a root object
// when there is none), at the parent's origin, 100 × 100 design units.
RectTransform* CreateInterfaceObject(World& world, std::string name, Transform* parent);

}  // namespace engine
