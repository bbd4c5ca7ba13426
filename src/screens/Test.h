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

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerHandlers.h"

class Test final : public platform::Component,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler,
                   public platform::PointerClickHandler,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  void OnPointerDown(const platform::PointerEvent& data) override;
  void OnPointerUp(const platform::PointerEvent& data) override;
  void OnPointerClick(const platform::PointerEvent& data) override;
  void OnBeginDrag(const platform::PointerEvent& data) override;
  void OnDrag(const platform::PointerEvent& data) override;
  void OnEndDrag(const platform::PointerEvent& data) override;

  // Delivers `data` as an event of kind `function` to what lies under its pointer position but the
  // element that received it (and this one); returns the objects whose handlers took it.
  Objects PassEvent(const platform::PointerEvent& data, platform::PointerEventKind function);

 private:
  // Delivers `data` to the handler of `function` on each of `objects` or the nearest ancestor.
  Objects Deliver(const Objects& objects, const platform::PointerEvent& data, platform::PointerEventKind function);

  Objects pressHits_;      // under the pointer where the current press went down
  Objects dragReceivers_;  // took the current begin drag
};
