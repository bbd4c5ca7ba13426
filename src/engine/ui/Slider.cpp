// Slider values, their fill, and pointer input on sliders.
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The value is stored and the fill updated before the action runs, so the action sees the slider
// in its new state. Setting an equal value refreshes the fill without running the action.
void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  const bool changed = clamped != value_;
  value_ = clamped;
  ApplyToFill();
  if (changed && onValueChanged_) onValueChanged_(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  ApplyToFill();
}

void Slider::ApplyToFill() {
  RectTransform* fill = fillRect_.Get();
  if (fill == nullptr) return;
  // Only the horizontal anchors move; the fill keeps its vertical ones.
  fill->SetAnchors({0.0f, fill->anchorMin().y}, {value_, fill->anchorMax().y});
}

bool Slider::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && AlphaGroup::Above(gameObject()).interactable;
}

void Slider::SetValueFromPointer(Vector2 screenPoint) {
  if (!IsInteractable()) return;
  const RectTransform* area = gameObject().GetComponent<RectTransform>();
  if (const RectTransform* fill = fillRect_.Get()) {
    // A fill whose parent has no rect transform leaves `area` null, and the press is then ignored.
    if (const Transform* parent = fill->transform().parent()) area = parent->gameObject().GetComponent<RectTransform>();
  }
  if (area == nullptr) return;
  const auto local = area->ScreenToLocal(screenPoint);
  const Rect track = area->rect();
  if (!local || track.width <= 0.0f) return;
  // On a track from -100, 200 wide, a pointer at -50 gives 0.25. Dragging past an end gives a
  // value outside 0 … 1, which SetValue clamps.
  SetValue((local->x - track.xMin()) / track.width);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetValueFromPointer(event.position); }

void Slider::OnDrag(const PointerEvent& event) { SetValueFromPointer(event.position); }

}  // namespace engine
