// Clicks on buttons.
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"

namespace platform {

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

}  // namespace platform
