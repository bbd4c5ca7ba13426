// Passing pointer events through to what lies under the pointer.
#include "screens/Test.h"

using platform::PointerEventKind;

void Test::OnPointerDown(const platform::PointerEvent& data) { PassEvent(data, PointerEventKind::Down); }

void Test::OnPointerUp(const platform::PointerEvent& data) { PassEvent(data, PointerEventKind::Up); }

void Test::OnPointerClick(const platform::PointerEvent& data) {
  PassEvent(data, PointerEventKind::Submit);
  PassEvent(data, PointerEventKind::Click);
}

void Test::OnBeginDrag(const platform::PointerEvent& data) { dragReceivers_ = PassEvent(data, PointerEventKind::BeginDrag); }

void Test::OnDrag(const platform::PointerEvent& data) {
  for (const platform::Ref<platform::GameObject>& receiver : dragReceivers_) {
    platform::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::Drag, data);
  }
}

void Test::OnEndDrag(const platform::PointerEvent& data) {
  const std::vector<platform::Ref<platform::GameObject>> receivers = std::move(dragReceivers_);
  dragReceivers_.clear();
  for (const platform::Ref<platform::GameObject>& receiver : receivers) {
    platform::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::EndDrag, data);
  }
}

std::vector<platform::Ref<platform::GameObject>> Test::PassEvent(const platform::PointerEvent& data,
                                                                  PointerEventKind function) {
  // The event's own hit list is everything under its position, in the event system's hit order.
  const std::vector<platform::PointerHit> hits = data.hits;
  const platform::GameObject* received = data.currentObject();
  std::vector<platform::Ref<platform::GameObject>> handled;
  for (const platform::PointerHit& hit : hits) {
    platform::GameObject* object = hit.object.Get();
    if (object == nullptr || object == received || object == &gameObject()) continue;
    if (platform::EventSystem::ExecuteOn(object, function, data)) handled.emplace_back(object);
  }
  return handled;
}
