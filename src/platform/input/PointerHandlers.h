// What a component implements to receive pointer events: one small interface per kind of event and
// the event it is given. The event system delivers them on the main loop; it owns the pointer, the
// hit lists and the choice of handler. Positions are screen pixels from the bottom-left, y up.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// One pointer event as a handler sees it.
struct PointerEvent {
  Vector2 position{0.0f};       // where the pointer is now
  Vector2 pressPosition{0.0f};  // where it went down
  Vector2 delta{0.0f};          // how far it moved since the previous event of this press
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

}  // namespace platform
