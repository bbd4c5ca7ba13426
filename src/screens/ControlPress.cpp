// Whether a press reaches a control, and its click.
#include "screens/ControlPress.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "screens/Test.h"

namespace screens {

namespace {

// The press on `control`'s centre, with the first hit that is not the pass-through as the object
// pressed; none when that hit is not the control or a part of it.
std::optional<engine::PointerEvent> PressOn(engine::Button& control) {
  if (!control.IsInteractable()) return std::nullopt;
  engine::GameObject& object = control.gameObject();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const engine::Vector2 centre = rect->WorldRect().center();
  engine::PointerEvent event{.position = centre, .pressPosition = centre, .hits = engine::EventSystem::HitsAt(centre)};
  for (const engine::PointerHit& hit : event.hits) {
    engine::GameObject* under = hit.object.Get();
    if (under == nullptr || under->GetComponent<Test>() != nullptr) continue;
    if (engine::EventSystem::HandlerFor(under, engine::PointerEventKind::Click) != &object) return std::nullopt;
    event.pressedObject = hit.object;
    return event;
  }
  return std::nullopt;
}

}  // namespace

bool PressReaches(engine::Button& control) { return PressOn(control).has_value(); }

bool ClickAsAPressWould(engine::Button* control) {
  if (control == nullptr) return false;
  const std::optional<engine::PointerEvent> press = PressOn(*control);
  if (!press) return false;
  engine::EventSystem::ExecuteOn(&control->gameObject(), engine::PointerEventKind::Click, *press);
  return true;
}

}  // namespace screens
