// A horizontal slider with a value 0 … 1 from the left. Its fill rect's anchors span from 0 to the
// value across the fill's parent, so the fill grows with the value. While interactable, a press or
// a drag sets the value from where the pointer is across the fill's parent (the slider's own
// rectangle when it has no fill).
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class Slider final : public Component, public PointerDownHandler, public DragHandler {
 public:
  float value() const { return value_; }
  // Kept within 0 … 1; the fill follows, and the change action runs when the value changes.
  void SetValue(float value);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag, enabled and active, and no alpha group above it forbids interaction.
  bool IsInteractable() const;

  void SetOnValueChanged(std::function<void(float)> action) { onValueChanged_ = std::move(action); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void ApplyToFill();
  void SetValueFromPointer(Vector2 screenPoint);

  float value_ = 0.0f;
  bool interactable_ = true;
  Ref<RectTransform> fillRect_;
  std::function<void(float)> onValueChanged_;
};

}  // namespace engine
