// A button: runs its click actions, in the order they were added, when it is clicked while
// interactable. A button that is not interactable (its own flag off, or an alpha group above it
// not interactable) still takes the click, so nothing behind it gets it, but does nothing, and the
// graphic on its object is drawn tinted by `disabledTint`.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"

namespace engine {

class Button final : public Component, public PointerClickHandler {
 public:
  static constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.6f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag, enabled and active, and no alpha group above it forbids interaction.
  bool IsInteractable() const;

  void AddOnClick(std::function<void()> action) { onClick_.push_back(std::move(action)); }
  void ClearOnClick() { onClick_.clear(); }

  Color disabledTint() const { return disabledTint_; }
  void SetDisabledTint(Color tint) { disabledTint_ = tint; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool interactable_ = true;
  Color disabledTint_ = kDisabledTint;
  std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
