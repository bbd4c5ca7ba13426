// Clicks on buttons.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && AlphaGroup::Above(gameObject()).interactable;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // A copy: an action may add or clear actions, or destroy the button.
  const auto actions = onClick_;
  for (const auto& action : actions) {
    if (action) action();
  }
}

}  // namespace engine
