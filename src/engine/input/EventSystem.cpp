// Hit lists under the pointer, the choice of handler, and the press, drag and click of the primary
// pointer.
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Calls `visit` with the handler method that receives events of `kind`.
template <class Visit>
bool WithMethod(PointerEventKind kind, Visit&& visit) {
  // Each case passes a differently typed member pointer, so `visit` must be a generic callable;
  // the handler interface is deduced from that type, and the visitor's result is returned.
  switch (kind) {
    case PointerEventKind::Down: return visit(&PointerDownHandler::OnPointerDown);
    case PointerEventKind::Up: return visit(&PointerUpHandler::OnPointerUp);
    case PointerEventKind::Click: return visit(&PointerClickHandler::OnPointerClick);
    case PointerEventKind::Submit: return visit(&SubmitHandler::OnSubmit);
    case PointerEventKind::BeginDrag: return visit(&BeginDragHandler::OnBeginDrag);
    case PointerEventKind::Drag: return visit(&DragHandler::OnDrag);
    case PointerEventKind::EndDrag: return visit(&EndDragHandler::OnEndDrag);
  }
  return false;
}

// The handlers of one kind on `object` whose components are enabled on an active object, each with
// its component, to be checked again before it is called.
template <class Handler>
std::vector<std::pair<Ref<Component>, Handler*>> EnabledHandlers(const GameObject& object,
                                                                 void (Handler::*)(const PointerEvent&)) {
  std::vector<std::pair<Ref<Component>, Handler*>> handlers;
  for (Handler* handler : object.GetComponents<Handler>()) {
    // The handler interfaces and Component are separate bases, as in DragTrigger, so this is a
    // cross-cast at run time; a handler that is no Component is passed over.
    auto* component = dynamic_cast<Component*>(handler);
    if (component != nullptr && component->isActiveAndEnabled()) handlers.emplace_back(component, handler);
  }
  return handlers;
}

bool Handles(const GameObject& object, PointerEventKind kind) {
  return WithMethod(kind, [&](auto method) { return !EnabledHandlers(object, method).empty(); });
}

// The first object from `object` up through its ancestors that passes `test`.
template <class Test>
GameObject* FirstUp(GameObject* object, Test test) {
  if (object == nullptr || !object->IsAlive()) return nullptr;
  for (Transform* node = &object->transform(); node != nullptr; node = node->parent()) {
    if (test(node->gameObject())) return &node->gameObject();
  }
  return nullptr;
}

// Where the straight path from `from` (within `radius` of `centre`) to `to` (beyond it) crosses
// the circle of `radius` about `centre`.
Vector2 CrossingOut(Vector2 centre, Vector2 from, Vector2 to, float radius) {
  const Vector2 path = to - from;
  const Vector2 start = from - centre;
  // |start + t · path| = radius, for the root t in [0, 1].
  const float a = glm::dot(path, path);
  const float b = 2.0f * glm::dot(start, path);
  const float c = glm::dot(start, start) - radius * radius;
  // When `from` is inside the circle c is at most 0, so the larger root is the way out. With
  // centre (0, 0), radius 10, from (6, 0) and to (26, 0): a = 400, b = 240, c = -64, the square
  // root is 400, t = 160 / 800 = 0.2 and the crossing is (10, 0).
  const float t = (-b + std::sqrt(std::max(0.0f, b * b - 4.0f * a * c))) / (2.0f * a);
  return from + path * std::clamp(t, 0.0f, 1.0f);
}

bool TakesDrags(const GameObject& object) {
  return Handles(object, PointerEventKind::BeginDrag) || Handles(object, PointerEventKind::Drag) ||
         Handles(object, PointerEventKind::EndDrag);
}

}  // namespace

std::vector<PointerHit> EventSystem::HitsAt(Vector2 screenPoint) {
  std::vector<PointerHit> hits;
  // Interface hits go in ahead of collider hits whatever their distance, so an element on screen
  // comes before the scene behind it.
  for (Graphic* graphic : InterfaceHitTest(Engine::Current().world(), screenPoint)) {
    hits.push_back({&graphic->gameObject(), true, 0.0f, Vector3(screenPoint, 0.0f)});
  }
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return hits;
  const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(screenPoint, 0.0f));
  if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return hits;
  const float length = camera->farClipPlane() - camera->nearClipPlane();
  for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), length, camera->cullingMask())) {
    hits.push_back({&hit.collider->gameObject(), false, hit.distance, hit.point});
  }
  return hits;
}

GameObject* EventSystem::HandlerFor(GameObject* object, PointerEventKind kind) {
  return FirstUp(object, [kind](const GameObject& candidate) { return Handles(candidate, kind); });
}

bool EventSystem::ExecuteOn(GameObject* object, PointerEventKind kind, const PointerEvent& event) {
  if (object == nullptr || !object->IsAlive()) return false;
  return WithMethod(kind, [&](auto method) {
    // The list is taken before any handler runs, so a handler added meanwhile misses this event.
    // The result says whether the list had entries, not how many of them were called.
    const auto handlers = EnabledHandlers(*object, method);
    for (const auto& [component, handler] : handlers) {
      // An earlier handler may have destroyed, disabled or deactivated this one.
      if (component && component->isActiveAndEnabled()) (handler->*method)(event);
    }
    return !handlers.empty();
  });
}

void EventSystem::Step(const Time&) {
  Input& input = Engine::Current().Service<Input>();
  for (const Input::Sample& sample : input.BeginFrame()) {
    switch (input.Apply(sample)) {
      case Input::Change::Pressed:
        Press(sample.position);
        break;
      case Input::Change::Moved:
        Move(sample.position);
        break;
      case Input::Change::Released:
        // The release may lie away from the last sample, so it is first treated as a move: it can
        // deliver a last drag step, or begin a drag and so rule out the click.
        Move(sample.position);
        Release(sample.position);
        break;
      case Input::Change::None:
        break;
    }
  }
}

PointerEvent EventSystem::EventAt(Vector2 position) const {
  PointerEvent event;
  event.position = position;
  event.pressPosition = pressPosition_;
  // Measured from lastEventPosition_, which this method leaves alone; callers in a drag update it
  // after building the event, or the delta would be zero.
  event.delta = position - lastEventPosition_;
  event.hits = PointerHits(position, HitsAt);
  event.pressedObject = pressedObject_;
  event.dragging = dragging_;
  return event;
}

void EventSystem::Press(Vector2 position) {
  pressPosition_ = position;
  lastEventPosition_ = position;
  lastSamplePosition_ = position;
  dragObject_.Reset();
  dragging_ = false;
  PointerEvent event = EventAt(position);
  // The hit itself is kept rather than its handler, because each event kind looks up its own
  // handler from it later. EventAt ran before this was set, so the event's copy is filled in
  // separately.
  pressedObject_ = event.currentObject();
  event.pressedObject = pressedObject_;
  ExecuteOn(HandlerFor(pressedObject_.Get(), PointerEventKind::Down), PointerEventKind::Down, event);
}

void EventSystem::Move(Vector2 position) {
  if (!dragging_) {
    const Vector2 from = lastSamplePosition_;
    lastSamplePosition_ = position;
    const Vector2 offset = position - pressPosition_;
    // Comparing squared lengths avoids a square root. An offset of exactly 10 pixels still begins
    // no drag.
    if (glm::dot(offset, offset) <= kDragThreshold * kDragThreshold) return;
    GameObject* target = FirstUp(pressedObject_.Get(), TakesDrags);
    if (target == nullptr) return;
    dragObject_ = target;
    // Set before the events are built, so that they report dragging as true.
    dragging_ = true;
    // Pressed at (0, 0) with samples at (6, 0) and (26, 0), the drag begins at (10, 0) with delta
    // (10, 0), and the first drag step has delta (16, 0); together they cover the whole 26 pixels.
    const Vector2 begin = CrossingOut(pressPosition_, from, position, kDragThreshold);
    const PointerEvent event = EventAt(begin);
    lastEventPosition_ = begin;
    ExecuteOn(dragObject_.Get(), PointerEventKind::BeginDrag, event);
    // The first drag follows at the sample itself, even when it lies on the crossing.
    const PointerEvent first = EventAt(position);
    lastEventPosition_ = position;
    ExecuteOn(dragObject_.Get(), PointerEventKind::Drag, first);
    return;
  }
  // If the drag object is destroyed, dragging_ stays true, so the rest of the press neither starts
  // another drag nor ends in a click.
  if (!dragObject_ || position == lastEventPosition_) return;
  const PointerEvent event = EventAt(position);
  lastEventPosition_ = position;
  ExecuteOn(dragObject_.Get(), PointerEventKind::Drag, event);
}

void EventSystem::Release(Vector2 position) {
  const PointerEvent event = EventAt(position);
  // Up runs before end drag or click, and the weak references are read afresh for each, so an
  // object already destroyed by the up handler gets nothing more.
  ExecuteOn(HandlerFor(pressedObject_.Get(), PointerEventKind::Up), PointerEventKind::Up, event);
  if (dragging_) {
    ExecuteOn(dragObject_.Get(), PointerEventKind::EndDrag, event);
  } else if (GameObject* clicked = HandlerFor(pressedObject_.Get(), PointerEventKind::Click);
             clicked != nullptr && clicked == HandlerFor(event.currentObject(), PointerEventKind::Click)) {
    ExecuteOn(clicked, PointerEventKind::Click, event);
  }
  pressedObject_.Reset();
  dragObject_.Reset();
  dragging_ = false;
}

}  // namespace engine
