// Runs actions when a drag of the primary pointer begins on its object (or on a child that takes
// no drag itself), at each step of that drag, when the drag ends and when the pointer goes up: how
// a scene binds a screen's own drag operations to an element (a side screen's panel follows the
// finger). Its drag steps come before those of handlers added after it on the same object, so a
// screen can decide at a step whether a scroll view beside it scrolls.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"

namespace engine {

class DragTrigger final : public Component,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler,
                          public PointerUpHandler {
 public:
  // Actions of each kind run in the order they were added.
  void AddOnBeginDrag(std::function<void()> action) { beginDrag_.push_back(std::move(action)); }
  void AddOnDrag(std::function<void()> action) { drag_.push_back(std::move(action)); }
  void AddOnEndDrag(std::function<void()> action) { endDrag_.push_back(std::move(action)); }
  void AddOnPointerUp(std::function<void()> action) { pointerUp_.push_back(std::move(action)); }

  void OnBeginDrag(const PointerEvent&) override { Run(beginDrag_); }
  void OnDrag(const PointerEvent&) override { Run(drag_); }
  void OnEndDrag(const PointerEvent&) override { Run(endDrag_); }
  void OnPointerUp(const PointerEvent&) override { Run(pointerUp_); }

 private:
  static void Run(const std::vector<std::function<void()>>& actions) {
    for (const std::function<void()>& action : actions) action();
  }

  std::vector<std::function<void()>> beginDrag_;
  std::vector<std::function<void()>> drag_;
  std::vector<std::function<void()>> endDrag_;
  std::vector<std::function<void()>> pointerUp_;
};

}  // namespace engine
