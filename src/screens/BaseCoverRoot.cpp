// Dragging a side screen's panel and the slides the handbook and the settings screen share.
#include "screens/BaseCoverRoot.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "presentation/AnimationValue.h"
#include "screens/Widgets.h"

// Records where a panel drag starts, and runs the opening and closing slides that a derived screen
// calls with its own off-screen x. SlideIn and SlideOut both finish the panel's running tween
// before starting a new one, so two slides never pull at it together. isMove is set when a closing
// slide starts and cleared once the screen is hidden, which is what makes repeated closing
// harmless.
void BaseCoverRoot::Begin_Drag() {
  const engine::Vector2 pointer = engine::Input::Current().pointerPosition();
  begin_position = current_position = engine::Vector3(pointer, 0.0f);
  if (engine::Image* panel = board.Get()) board_x = panel->rectTransform()->anchoredPosition().x;
  isDrag = true;
  isDirection = false;
}

void BaseCoverRoot::Open() {
  throw std::logic_error("BaseCoverRoot::Open is not implemented: open the HandbookRoot or the SettingsRoot, "
                         "which slide in from their own side");
}

void BaseCoverRoot::Close() {
  throw std::logic_error("BaseCoverRoot::Close is not implemented: close the HandbookRoot or the SettingsRoot, "
                         "which slide out to their own side");
}

void BaseCoverRoot::SlideIn(float offscreenX) {
  // A closing slide completed here hides the screen and clears isMove before the screen is shown
  // again, so opening during a close ends with the screen open.
  engine::Image* panel = board.Get();
  // Must come before SetActive(true): completing a closing slide runs its hide step, which would
  // otherwise switch off the screen just shown.
  if (panel != nullptr) screens::CompleteTweensOn(*panel);
  gameObject().SetActive(true);
  const AnimationValue& tuning = *AnimationValue::Instance();
  if (engine::Image* backdrop = cover.Get()) {
    screens::CompleteTweensOn(*backdrop, false);
    backdrop->SetColor(screens::WhiteAlpha(0.0f));
    engine::tween::GraphicColor(*backdrop, screens::WhiteAlpha(1.0f), tuning.ui_cover_time).SetEase(engine::Ease::InQuad);
  }
  if (panel != nullptr) {
    engine::RectTransform& rect = *panel->rectTransform();
    // The panel is put at its starting place before the tween is made, so the slide covers the
    // whole way from offscreenX to targetX wherever a drag or an earlier slide left it.
    rect.SetAnchoredPosition({offscreenX, 0.0f});
    engine::tween::AnchorPos(rect, engine::Axis::X, targetX, tuning.ui_cover_time).SetEase(tuning.curve_ui_cover_in);
  }
}

void BaseCoverRoot::SlideOut(float offscreenX) {
  if (isMove) return;
  isMove = true;
  const AnimationValue& tuning = *AnimationValue::Instance();
  if (engine::Image* backdrop = cover.Get()) {
    screens::CompleteTweensOn(*backdrop);
    engine::tween::GraphicColor(*backdrop, screens::WhiteAlpha(0.0f), tuning.ui_cover_time);
  }
  // Shared by both endings below; isMove has to be cleared here, or every later SlideOut would
  // return at once.
  const auto hide = [this] {
    gameObject().SetActive(false);
    isMove = false;
  };
  engine::Image* panel = board.Get();
  // With no panel there is no slide whose end could hide the screen, so it is hidden immediately.
  if (panel == nullptr) {
    hide();
    return;
  }
  screens::CompleteTweensOn(*panel);
  engine::tween::AnchorPos(*panel->rectTransform(), engine::Axis::X, offscreenX, tuning.ui_cover_time)
      .SetEase(tuning.curve_ui_cover_out)
      .OnComplete(hide);
}
