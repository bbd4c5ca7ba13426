// Runs actions when the primary pointer goes down on its object: how a scene binds an operation to
// the press itself rather than to a click (which waits for the release).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"

namespace engine {

class PointerDownTrigger final : public Component, public PointerDownHandler {
 public:
  // Actions run in the order they were added.
  void AddOnPointerDown(std::function<void()> action) { actions_.push_back(std::move(action)); }

  void OnPointerDown(const PointerEvent&) override {
    for (const std::function<void()>& action : actions_) action();
  }

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace engine
