// Runs actions when a drag of the primary pointer begins on its object (or on a child that takes
// no drag itself), at each step of that drag and when the drag ends: how a scene binds a screen's
// drag operations to the pointer.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"

namespace engine {

class DragTrigger final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  // Actions of each kind run in the order they were added.
  void AddOnBeginDrag(std::function<void()> action) { begin_.push_back(std::move(action)); }
  void AddOnDrag(std::function<void()> action) { drag_.push_back(std::move(action)); }
  void AddOnEndDrag(std::function<void()> action) { end_.push_back(std::move(action)); }

  void OnBeginDrag(const PointerEvent&) override { Run(begin_); }
  void OnDrag(const PointerEvent&) override { Run(drag_); }
  void OnEndDrag(const PointerEvent&) override { Run(end_); }

 private:
  static void Run(const std::vector<std::function<void()>>& actions) {
    for (const std::function<void()>& action : actions) action();
  }

  std::vector<std::function<void()>> begin_;
  std::vector<std::function<void()>> drag_;
  std::vector<std::function<void()>> end_;
};

}  // namespace engine
