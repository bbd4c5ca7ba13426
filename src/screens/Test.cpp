// Passing pointer events through to what lies under the pointer.
#include "screens/Test.h"

#include <algorithm>

using platform::PointerEventKind;

namespace {

Test::Objects HitObjects(const platform::PointerEvent& data) {
  Test::Objects objects;
  for (const platform::PointerHit& hit : data.hits) objects.push_back(hit.object);
  return objects;
}

}  // namespace

void Test::OnPointerDown(const platform::PointerEvent& data) {
  pressHits_ = HitObjects(data);
  PassEvent(data, PointerEventKind::Down);
}

void Test::OnPointerUp(const platform::PointerEvent& data) { PassEvent(data, PointerEventKind::Up); }

void Test::OnPointerClick(const platform::PointerEvent& data) {
  PassEvent(data, PointerEventKind::Submit);
  PassEvent(data, PointerEventKind::Click);
}

void Test::OnBeginDrag(const platform::PointerEvent& data) {
  dragReceivers_ = Deliver(pressHits_, data, PointerEventKind::BeginDrag);
}

void Test::OnDrag(const platform::PointerEvent& data) {
  for (const platform::Ref<platform::GameObject>& receiver : dragReceivers_) {
    platform::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::Drag, data);
  }
}

void Test::OnEndDrag(const platform::PointerEvent& data) {
  const Objects receivers = std::move(dragReceivers_);
  dragReceivers_.clear();
  for (const platform::Ref<platform::GameObject>& receiver : receivers) {
    platform::EventSystem::ExecuteOn(receiver.Get(), PointerEventKind::EndDrag, data);
  }
}

Test::Objects Test::PassEvent(const platform::PointerEvent& data, PointerEventKind function) {
  return Deliver(HitObjects(data), data, function);
}

Test::Objects Test::Deliver(const Objects& objects, const platform::PointerEvent& data, PointerEventKind function) {
  const platform::GameObject* received = data.currentObject();
  Objects handled;
  for (const platform::Ref<platform::GameObject>& object : objects) {
    if (object.Get() == received || object.Get() == &gameObject()) continue;
    platform::GameObject* handler = platform::EventSystem::HandlerFor(object.Get(), function);
    if (handler == nullptr || handler == &gameObject()) continue;
    if (std::find(handled.begin(), handled.end(), handler) != handled.end()) continue;
    handled.emplace_back(handler);
    platform::EventSystem::ExecuteOn(handler, function, data);
  }
  return handled;
}
