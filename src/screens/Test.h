// Pointer pass-through: an interface element laid over others that lets the pointer events it
// receives go on to every other element and 3-D collider under the pointer, so that it does not
// swallow taps and swipes meant for what lies beneath. Pointer down and up are passed as they are;
// a click is passed as a submit and then a click. Each passed event goes to the handler of its
// kind on the object under the pointer or the nearest of its ancestors (a stack's objects take the
// pointer for the tile that carries them), once per handling object.
//
// Because the element takes the press, the event system gives it the drag that follows; it passes
// the begin drag to what was under the pointer where the press went down (so a swipe acts on the
// tile it was pressed on, wherever the pointer has moved by then), and every drag step and the end
// of the drag to the objects that took the begin drag.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"

class Test final : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  void OnPointerDown(const engine::PointerEvent& data) override;
  void OnPointerUp(const engine::PointerEvent& data) override;
  void OnPointerClick(const engine::PointerEvent& data) override;
  void OnBeginDrag(const engine::PointerEvent& data) override;
  void OnDrag(const engine::PointerEvent& data) override;
  void OnEndDrag(const engine::PointerEvent& data) override;

  // Delivers `data` as an event of kind `function` to what lies under its pointer position but the
  // element that received it (and this one); returns the objects whose handlers took it.
  Objects PassEvent(const engine::PointerEvent& data, engine::PointerEventKind function);

 private:
  // Delivers `data` to the handler of `function` on each of `objects` or the nearest ancestor, but
  // `received` (the element the event system gave it to) and this one.
  Objects Deliver(const Objects& objects, const engine::GameObject* received, const engine::PointerEvent& data,
                  engine::PointerEventKind function);

  Objects pressHits_;      // under the pointer where the current press went down
  Objects dragReceivers_;  // took the current begin drag
};
