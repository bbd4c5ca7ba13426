// The wobbles of a tile's stack: toward a direction (a refused swipe, and every tile of a level
// that has just slid in), and the wrong-move wobble of a move the tutorial takes back.
#include <utility>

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

void TouchArea::SwingWrong(std::function<void()> then) {
  engine::Transform* stackRoot = StackRoot();
  if (stackRoot == nullptr) return;
  EndSwing();
  const AnimationValue& tuning = *AnimationValue::Instance();
  // Toward (0, 0, −30) whatever the move's direction.
  const engine::Vector3 lean = touch_area_parts::TipToward(Direction::Right, touch_area_parts::kSwingDegrees);
  swingTween = engine::tween::LocalRotate(*stackRoot, lean, tuning.swing_time, engine::RotateMode::ShortestWay)
                   .SetEase(tuning.curve_swing)
                   .OnComplete(std::move(then));
  touch_area_parts::PlaySound(ResourceManager::Instance().sound_shake);
}

void TouchArea::EndSwing() {
  // With callbacks: the tutorial's wrong-move wobble undoes its move when it ends.
  if (swingTween.IsActive()) swingTween.Complete(true);
}
