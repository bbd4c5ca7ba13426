// Dragging a scroll view's content within its viewport.
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollView::ScrollBy(float up) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0.0f, up));
  ClampContent();
}

void ScrollView::ClampContent() {
  RectTransform* content = content_.Get();
  const auto* viewport = gameObject().GetComponent<RectTransform>();
  if (content == nullptr || viewport == nullptr) return;
  // In the viewport's space: the content's edges are its local y plus its own edges, scaled.
  const Rect view = viewport->rect();
  const Rect own = content->rect();
  const Vector3 local = content->transform().localPosition();
  const float scale = content->transform().localScale().y;
  const float lowest = view.yMax() - own.yMax() * scale;   // its top at the viewport's top
  const float highest = view.yMin() - own.yMin() * scale;  // its bottom at the viewport's bottom
  const float y = highest < lowest ? lowest : std::clamp(local.y, lowest, highest);
  content->transform().SetLocalPosition({local.x, y, local.z});
}

void ScrollView::OnBeginDrag(const PointerEvent&) { dragging_ = true; }

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !vertical_ || !isActiveAndEnabled()) return;
  const auto* viewport = gameObject().GetComponent<RectTransform>();
  if (viewport == nullptr) return;
  const auto now = viewport->ScreenToLocal(event.position);
  const auto before = viewport->ScreenToLocal(event.position - event.delta);
  if (now && before) ScrollBy(now->y - before->y);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

}  // namespace engine
