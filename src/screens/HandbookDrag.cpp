// The handbook's drags: a mainly vertical one scrolls the cards, a mainly horizontal one pulls the
// panel to the right and closes the screen once it has gone far enough.
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/Swipe.h"
#include "screens/HandbookRoot.h"

namespace {

engine::Vector3 PointerPosition() { return {engine::Input::Current().pointerPosition(), 0.0f}; }

}  // namespace

void HandbookRoot::ScrollDrag() {
  const engine::Vector3 moved = PointerPosition() - current_position;
  if ((moved.x == 0.0f && moved.y == 0.0f) || isDirection) return;
  isDirection = true;
  const bool sideways = std::abs(moved.x) > std::abs(moved.y);
  if (engine::ScrollView* scroll = scrollRect.Get()) scroll->SetVertical(!sideways);
  if (!sideways) isDrag = false;
}

void HandbookRoot::Drag() {
  if (!isDrag) return;
  const engine::Vector3 pointer = PointerPosition();
  const engine::Vector3 moved = pointer - current_position;
  engine::Image* panel = board.Get();
  if (panel != nullptr && std::abs(moved.x) > std::abs(moved.y)) {
    // The pointer moves in pixels, the panel in its parent's design units: it follows the finger.
    const engine::Transform* parent = panel->transform().parent();
    const float pixelsPerUnit = parent != nullptr ? parent->lossyScale().x : 1.0f;
    engine::RectTransform& rect = *panel->rectTransform();
    const engine::Vector2 at = rect.anchoredPosition();
    rect.SetAnchoredPosition({std::max(at.x + moved.x / pixelsPerUnit, targetX), at.y});
  }
  current_position = pointer;
  const engine::Vector3 travelled = pointer - begin_position;
  if (std::abs(travelled.x) > std::abs(travelled.y) && travelled.x > 0.0f &&
      std::abs(travelled.x) >= SwipeThreshold(sensitivity)) {
    Close();
    isDrag = false;
  }
}

void HandbookRoot::PointUp() {
  if (!isDrag) return;
  isDrag = false;
  engine::Image* panel = board.Get();
  if (panel == nullptr) return;
  const AnimationValue& tuning = *AnimationValue::Instance();
  engine::tween::AnchorPos(*panel->rectTransform(), engine::Axis::X, targetX, tuning.ui_cover_time)
      .SetEase(tuning.curve_ui_cover_in);
}
