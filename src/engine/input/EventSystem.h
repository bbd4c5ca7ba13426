// The event system: turns the primary pointer into pointer events and delivers them to the
// components that handle them (PointerHandlers.h). It steps in the input phase, before the
// per-frame steps, applying the samples queued on Input one by one. It owns the current press
// (where it went down, what it went down on, what is being dragged) and holds objects only weakly,
// so a handler may destroy or deactivate anything, itself included.
//
// A press goes to the nearest hit: interface elements that take pointer input, topmost first, then
// the 3-D colliders along the main camera's ray, nearest first (those on the camera's culling mask,
// from its near plane to its far plane, when the point is inside its rectangle). Each event goes to
// the first object from that hit up through its ancestors with an enabled handler of the event's
// kind, and there to every such handler, in the order they were added.
//
// - Pointer down at the press; pointer up at the release, wherever the pointer is then.
// - Begin drag once the pointer is more than kDragThreshold pixels from where it went down, placed
//   where its path crossed that distance (a sample that jumps far past it, as a fast flick's few
//   samples do, does not move the drag's start out to the jump's end); then drag at that sample in
//   the same step and at every later move, and end drag at the release: all to the object
//   that took the begin drag (the first one that handles begin drag, drag or end drag), even after
//   the pointer has left it. Without such an object no drag begins.
// - Click at the release when no drag began and the release finds the same click handler as the
//   press (the pointer is still over that object or something below it with no nearer handler).
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class PointerEventKind { Down, Up, Click, Submit, BeginDrag, Drag, EndDrag };

class EventSystem final : public FrameService {
 public:
  // A drag begins once the pointer is more than this far from where it went down, pixels.
  static constexpr float kDragThreshold = 10.0f;

  // Everything under a screen point, as handlers get it in PointerEvent::hits.
  static std::vector<PointerHit> HitsAt(Vector2 screenPoint);

  // The first object from `object` up through its ancestors with an enabled handler of `kind`
  // (on an active object); nullptr when there is none.
  static GameObject* HandlerFor(GameObject* object, PointerEventKind kind);
  // Delivers `event` to the enabled handlers of `kind` on `object` itself, never its ancestors, in
  // the order they were added; false when it has none (or is inactive or destroyed).
  static bool ExecuteOn(GameObject* object, PointerEventKind kind, const PointerEvent& event);

  Phase phase() const override { return Phase::Input; }
  void Step(const Time& time) override;

 private:
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  PointerEvent EventAt(Vector2 position) const;

  Vector2 pressPosition_{0.0f};
  Vector2 lastEventPosition_{0.0f};  // of the latest event of the press
  Vector2 lastSamplePosition_{0.0f};  // of the latest sample of the press, event or not
  Ref<GameObject> pressedObject_;    // the nearest hit at the press
  Ref<GameObject> dragObject_;       // the object that took the begin drag
  bool dragging_ = false;
};

}  // namespace engine
