// A vertical scroll view. Its own rectangle is the viewport: what lies below it is drawn and hit
// only inside that rectangle. Its content, a direct child, moves up and down with drags, never so
// far that the content's top comes below the viewport's top or its bottom above the viewport's
// bottom; a content shorter than the viewport stays at the top. With vertical scrolling switched
// off, drags leave the content where it is (the switch is read at every drag step, so it may change
// during a drag).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class ScrollView final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }

  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }

  // Moves the content by `up` design units (negative: down), then back within bounds.
  void ScrollBy(float up);
  // Puts the content back within bounds, for instance after its size has changed.
  void ClampContent();

  bool isDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<RectTransform> content_;
  bool vertical_ = true;
  bool dragging_ = false;
};

}  // namespace engine
