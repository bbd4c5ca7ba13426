// What a component implements to receive pointer events: one small interface per kind of event and
// the event it is given. The event system delivers them on the main loop; it owns the pointer, the
// hit lists and the choice of handler. Positions are screen pixels from the bottom-left, y up.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// One object under the pointer: an interface element that takes pointer input, or a 3-D collider
// along the main camera's ray.
struct PointerHit {
  Ref<GameObject> object{};  // the element's or the collider's object
  bool interface = false;    // an interface element (else a 3-D collider)
  float distance = 0.0f;     // 3-D: along the ray from the camera's near plane, world units; interface: 0
  Vector3 point{0.0f};       // 3-D: where the ray enters the collider, world; interface: the screen point
};

// The hits of one event: found under the event's position when first read, so that an event no
// handler asks them of (most drag steps) costs no ray queries; or given as they are.
class PointerHits {
 public:
  using Finder = std::vector<PointerHit> (*)(Vector2 screenPoint);

  PointerHits() = default;
  PointerHits(std::vector<PointerHit> hits) : hits_(std::move(hits)), found_(true) {}  // NOLINT(google-explicit-constructor): given hits
  PointerHits(Vector2 screenPoint, Finder finder) : screenPoint_(screenPoint), finder_(finder) {}

  const std::vector<PointerHit>& all() const {
    if (!found_ && finder_ != nullptr) hits_ = finder_(screenPoint_);
    found_ = true;
    return hits_;
  }
  operator const std::vector<PointerHit>&() const { return all(); }  // NOLINT(google-explicit-constructor): read as the list
  auto begin() const { return all().begin(); }
  auto end() const { return all().end(); }
  bool empty() const { return all().empty(); }
  std::size_t size() const { return all().size(); }
  const PointerHit& operator[](std::size_t at) const { return all()[at]; }
  const PointerHit& front() const { return all().front(); }

 private:
  Vector2 screenPoint_{0.0f};
  Finder finder_ = nullptr;
  mutable std::vector<PointerHit> hits_;
  mutable bool found_ = false;
};

// One pointer event as a handler sees it.
struct PointerEvent {
  Vector2 position{0.0f};       // where the pointer is now
  Vector2 pressPosition{0.0f};  // where it went down
  Vector2 delta{0.0f};          // how far it moved since the previous event of this press
  // Everything under `position`: interface elements topmost first, then 3-D colliders nearest first.
  PointerHits hits{};
  Ref<GameObject> pressedObject{};  // the nearest hit where the pointer went down
  bool dragging = false;            // this press has become a drag (set from begin drag on)

  // The nearest hit under the pointer now, or nullptr.
  GameObject* currentObject() const { return hits.empty() ? nullptr : hits.front().object.Get(); }
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and release on the same element.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Confirmation of an element, as a click confirms it. The event system raises none of its own (there
// is no keyboard navigation); pass-through components forward a click as a submit and then a click.
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit(const PointerEvent& event) = 0;
};

// The pointer has moved far enough from where it went down to count as a drag.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// Every move of the pointer during a drag, the first in the frame the drag began.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

// The pointer was released after a drag.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
