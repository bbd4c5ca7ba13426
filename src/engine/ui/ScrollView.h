// A vertical scroll view. Its own rectangle is the viewport: what lies below it is drawn and hit
// only inside that rectangle. Its content, a direct child, moves up and down with drags, never so
// far that the content's top comes below the viewport's top or its bottom above the viewport's
// bottom; a content shorter than the viewport stays at the top. With vertical scrolling switched
// off, drags leave the content where it is (the switch is read at every drag step, so it may change
// during a drag). A drag released while the content still moves lets it glide on, slowing to a
// stop (a tween, so windows keep drawing while it glides); a new press or drag stops the glide.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;

class ScrollView final : public Component,
                         public PointerDownHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  // How long a released content glides, seconds: it starts at the speed of the release and eases
  // out (out-quad) over this time.
  static constexpr float kGlideSeconds = 0.6f;
  // The drag steps of this last stretch of time before the release set its speed, seconds; a
  // pointer held still for longer releases with no glide.
  static constexpr double kReleaseWindowSeconds = 0.1;
  // Slower releases do not glide, design units a second.
  static constexpr float kMinimumGlideSpeed = 60.0f;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }

  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }

  // Moves the content by `up` design units (negative: down), then back within bounds.
  void ScrollBy(float up);
  // Puts the content back within bounds, for instance after its size has changed.
  void ClampContent();

  bool isDragging() const { return dragging_; }
  // The content glides on after a release.
  bool isGliding() const { return glide_.IsActive(); }
  // Stops a glide where the content is.
  void StopGlide();

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  // Where the content's local y may lie: from `lowest` (its top at the viewport's top) to
  // `highest` (its bottom at the viewport's bottom); equal for a content shorter than the view.
  struct Range {
    float lowest;
    float highest;
  };
  bool ContentRange(Range& range) const;
  // The content's speed up the viewport at the release, design units a second, from the drag
  // steps of the last kReleaseWindowSeconds.
  float ReleaseSpeed() const;
  void RecordStep(float up);

  // One drag step: when it came (unscaled seconds) and the content's travel up to it.
  struct Step {
    double time = 0.0;
    float travel = 0.0f;
  };

  Ref<RectTransform> content_;
  bool vertical_ = true;
  bool dragging_ = false;
  std::array<Step, 8> steps_{};  // the latest drag steps, a ring
  int stepCount_ = 0;            // steps recorded in this drag
  float travel_ = 0.0f;          // the content's travel up in this drag, design units
  Tween glide_;
};

}  // namespace engine
