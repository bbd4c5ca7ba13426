// Dragging a scroll view's content within its viewport, and its glide after a release.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace engine {

void ScrollView::ScrollBy(float up) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0.0f, up));
  // The step above may overshoot; the clamp then pulls the content back to the nearer bound.
  ClampContent();
}

bool ScrollView::ContentRange(Range& range) const {
  const RectTransform* content = content_.Get();
  const auto* viewport = gameObject().GetComponent<RectTransform>();
  if (content == nullptr || viewport == nullptr) return false;
  // In the viewport's space: the content's edges are its local y plus its own edges, scaled.
  const Rect view = viewport->rect();
  const Rect own = content->rect();
  const float scale = content->transform().localScale().y;
  // With a viewport from y = -200 to 200 and an unscaled content 1000 tall whose pivot is at its
  // top (own edges -1000 and 0), lowest is 200 and highest is -200 + 1000 = 800.
  range.lowest = view.yMax() - own.yMax() * scale;
  // For a content 100 tall the second term would be -100, below lowest; the max makes both bounds
  // 200, which pins the content to the top and keeps the range valid for std::clamp.
  range.highest = std::max(range.lowest, view.yMin() - own.yMin() * scale);
  return true;
}

void ScrollView::ClampContent() {
  Range range{};
  if (!ContentRange(range)) return;
  Transform& placed = content_.Get()->transform();
  const Vector3 local = placed.localPosition();
  placed.SetLocalPosition({local.x, std::clamp(local.y, range.lowest, range.highest), local.z});
}

void ScrollView::StopGlide() { glide_.Kill(); }

void ScrollView::OnPointerDown(const PointerEvent&) { StopGlide(); }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  StopGlide();
  dragging_ = true;
  stepCount_ = 0;
  travel_ = 0.0f;
  // A first step with no travel gives the speed a starting point, so a single drag step after it
  // is enough to measure from.
  RecordStep(0.0f);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !vertical_ || !isActiveAndEnabled()) return;
  const auto* viewport = gameObject().GetComponent<RectTransform>();
  RectTransform* content = content_.Get();
  if (viewport == nullptr || content == nullptr) return;
  const auto now = viewport->ScreenToLocal(event.position);
  // Both ends of the pointer's move are taken into the viewport's space, so the content follows
  // the pointer by the right distance when the interface is scaled or turned.
  const auto before = viewport->ScreenToLocal(event.position - event.delta);
  if (!now || !before) return;
  const float from = content->transform().localPosition().y;
  ScrollBy(now->y - before->y);
  // Records what the content really moved after clamping, not what the pointer did; pulling
  // against a bound therefore builds up no release speed.
  RecordStep(content->transform().localPosition().y - from);
}

void ScrollView::RecordStep(float up) {
  travel_ += up;
  // The ninth step of a drag lands in slot 0 again, over the oldest one; stepCount_ itself keeps
  // counting.
  steps_[static_cast<std::size_t>(stepCount_ % static_cast<int>(steps_.size()))] = {
      Engine::Current().time().unscaledTime(), travel_};
  ++stepCount_;
}

float ScrollView::ReleaseSpeed() const {
  if (stepCount_ < 2) return 0.0f;
  const double now = Engine::Current().time().unscaledTime();
  const int ring = static_cast<int>(steps_.size());
  const Step& last = steps_[static_cast<std::size_t>((stepCount_ - 1) % ring)];
  if (now - last.time > kReleaseWindowSeconds) return 0.0f;  // held still before the release
  // The oldest step still inside the window, among those the ring keeps.
  const Step* first = &last;
  // Starts at 2 because 1 back is `last`. Going no further than the ring's size avoids reading
  // slots that were overwritten or belong to an earlier drag.
  for (int back = 2; back <= std::min(stepCount_, ring); ++back) {
    const Step& step = steps_[static_cast<std::size_t>((stepCount_ - back) % ring)];
    if (now - step.time > kReleaseWindowSeconds) break;
    first = &step;
  }
  const double span = last.time - first->time;
  // Steps that share one time stamp give no span to divide by.
  if (span <= 0.0) return 0.0f;
  return static_cast<float>((last.travel - first->travel) / span);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  const float speed = ReleaseSpeed();
  RectTransform* content = content_.Get();
  Range range{};
  if (!vertical_ || content == nullptr || std::abs(speed) < kMinimumGlideSpeed || !ContentRange(range)) return;
  // An out-quad ease over T starting at speed v covers v · T / 2.
  const float local = content->transform().localPosition().y;
  // At 600 units a second the glide covers 600 · 0.6 / 2 = 180 units, or less where a bound comes
  // first.
  const float end = std::clamp(local + speed * kGlideSeconds * 0.5f, range.lowest, range.highest);
  if (std::abs(end - local) < 1e-3f) return;
  // Local and anchored position differ by the anchors' reference point, so the distance is worked
  // out in local terms and added to the anchored position.
  glide_ = tween::AnchorPos(*content, Axis::Y, content->anchoredPosition().y + (end - local), kGlideSeconds);
}

}  // namespace engine
