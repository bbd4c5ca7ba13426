// Pointer pass-through: an interface element laid over others that lets the pointer events it
// receives go on to every other element and 3-D collider under the pointer, so that it does not
// swallow taps and swipes meant for what lies beneath. Pointer down, up and begin drag are passed
// as they are; a click is passed as a submit and then a click. Because the element takes the
// press, the event system gives it the drag that follows, so it also passes every drag step and
// the end of the drag, to the objects that took the begin drag.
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
  void OnPointerDown(const platform::PointerEvent& data) override;
  void OnPointerUp(const platform::PointerEvent& data) override;
  void OnPointerClick(const platform::PointerEvent& data) override;
  void OnBeginDrag(const platform::PointerEvent& data) override;
  void OnDrag(const platform::PointerEvent& data) override;
  void OnEndDrag(const platform::PointerEvent& data) override;

  // Delivers `data` as an event of kind `function` to every object under its pointer position but
  // the one that received it (and this element); returns those that had a handler for it.
  std::vector<platform::Ref<platform::GameObject>> PassEvent(const platform::PointerEvent& data,
                                                             platform::PointerEventKind function);

 private:
  std::vector<platform::Ref<platform::GameObject>> dragReceivers_;  // took the current begin drag
};
