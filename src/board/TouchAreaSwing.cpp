// The wobble of a tile's stack toward a direction: a refused swipe, and every tile of a level
// that has just slid in.
#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimationValue.h"

void TouchArea::Swing(Direction direction) {
  engine::Transform* stackRoot = StackRoot();
  if (stackRoot == nullptr) return;
  // A wobble ends where it began; one started while another still leans would leave the stack
  // leaning, so the running one ends first.
  EndSwing();
  const AnimationValue& tuning = *AnimationValue::Instance();
  // The shorter way round: a stack that rests at 359.99° about an axis leans by 30°, not by 330°.
  const engine::Vector3 lean = touch_area_parts::TipToward(direction, touch_area_parts::kSwingDegrees);
  swingTween = engine::tween::LocalRotate(*stackRoot, lean, tuning.swing_time, engine::RotateMode::ShortestWay)
                   .SetEase(tuning.curve_swing);
}

void TouchArea::EndSwing() {
  // With callbacks: the tutorial's wrong-move wobble undoes its move when it ends.
  if (swingTween.IsActive()) swingTween.Complete(true);
}
