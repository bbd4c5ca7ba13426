// The wobble of a tile's stack toward a direction: a refused swipe, and every tile of a level
// that has just slid in.
#include "board/TouchArea.h"
#include "platform/tween/Tweens.h"
#include "presentation/AnimationValue.h"

namespace {

platform::Vector3 SwingTarget(Direction direction) {
  switch (direction) {
    case Direction::Right: return {0.0f, 0.0f, -30.0f};
    case Direction::Left: return {0.0f, 0.0f, 30.0f};
    case Direction::Up: return {30.0f, 0.0f, 0.0f};
    case Direction::Down: return {-30.0f, 0.0f, 0.0f};
  }
  return {0.0f, 0.0f, 0.0f};
}

}  // namespace

void TouchArea::Swing(Direction direction) {
  platform::Transform* stackRoot = StackRoot();
  if (stackRoot == nullptr) return;
  const AnimationValue& tuning = *AnimationValue::Instance();
  // The shorter way round, so a wobble that starts while another is still leaning turns back
  // through upright instead of spinning once around.
  platform::tween::LocalRotate(*stackRoot, SwingTarget(direction), tuning.swing_time,
                              platform::RotateMode::ShortestWay)
      .SetEase(tuning.curve_swing);
}
