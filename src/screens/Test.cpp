// Passing pointer events through to what lies under the pointer.
#include "screens/Test.h"

#include <algorithm>

using engine::PointerEventKind;

namespace {

// Keeps the order of the event's hits, which is also the order Deliver works through them.
Test::Objects HitObjects(const engine::PointerEvent& data) {
  Test::Objects objects;
  for (const engine::PointerHit& hit : data.hits) objects.push_back(hit.object);
  return objects;
}

}  // namespace

void Test::OnPointerDown(const engine::PointerEvent& data) {
  pressHits_ = HitObjects(data);
  PassEvent(data, PointerEventKind::Down);
}

void Test::OnPointerUp(const engine::PointerEvent& data) { PassEvent(data, PointerEventKind::Up); }

void Test::OnPointerClick(const engine::PointerEvent& data) {
  // Two separate deliveries, each with its own list of handlers served, so an object that handles
  // both kinds gets both, the submit first.
  PassEvent(data, PointerEventKind::Submit);
  PassEvent(data, PointerEventKind::Click);
}

void Test::OnBeginDrag(const engine::PointerEvent& data) {
  // To what lay under the press, but what took the press itself.
  dragReceivers_ = Deliver(pressHits_, data.pressedObject.Get(), data, PointerEventKind::BeginDrag);
}

void Test::OnDrag(const engine::PointerEvent& data) {
  for (const engine::Ref<engine::GameObject>& receiver : dragReceivers_) {
    engine::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::Drag, data);
  }
}

void Test::OnEndDrag(const engine::PointerEvent& data) {
  // The list is taken out of the member before any handler runs, so a handler that leads back into
  // this component cannot change the list being walked. The clear leaves the member surely empty
  // after the move, and further drag steps reach nobody until the next begin drag.
  const Objects receivers = std::move(dragReceivers_);
  dragReceivers_.clear();
  for (const engine::Ref<engine::GameObject>& receiver : receivers) {
    engine::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::EndDrag, data);
  }
}

Test::Objects Test::PassEvent(const engine::PointerEvent& data, PointerEventKind function) {
  return Deliver(HitObjects(data), data.currentObject(), data, function);
}

// Resolves each hit to the object that handles this kind of event and sends the event there. The
// returned list doubles as the record of who has been served, and OnBeginDrag keeps it as the
// receivers of the rest of the drag.
Test::Objects Test::Deliver(const Objects& objects, const engine::GameObject* received,
                           const engine::PointerEvent& data, PointerEventKind function) {
  Objects handled;
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object.Get() == received || object.Get() == &gameObject()) continue;
    engine::GameObject* handler = engine::EventSystem::HandlerFor(object.Get(), function);
    // The test above looks at the object hit, this one at the handler found for it: a hit on a
    // child of this element can resolve to this element, which would then be handed its own event
    // again.
    if (handler == nullptr || handler == &gameObject()) continue;
    // Several hits can share one handler: two objects of a stack that both resolve to the same
    // tile give that tile one event, not two.
    if (std::find(handled.begin(), handled.end(), handler) != handled.end()) continue;
    handled.emplace_back(handler);
    engine::EventSystem::ExecuteOn(handler, function, data);
  }
  return handled;
}
