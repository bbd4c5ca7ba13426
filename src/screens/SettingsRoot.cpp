// The settings screen's switches and its drag.
#include "screens/SettingsRoot.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/AudioManager.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "presentation/Swipe.h"
#include "screens/Widgets.h"

namespace {

// Leaves everything alone when the image is gone, so callers pass their references without
// checking them first.
void ShowSwitch(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* shown = image.Get()) {
    shown->SetSprite(ResourceManager::Instance().uiAtlas, on ? SettingsRoot::kSwitchOnSprite : SettingsRoot::kSwitchOffSprite);
  }
}

bool SfxOn() { return GameData::Instance().getSfxSwitch(); }
bool VibrateOn() { return GameData::Instance().getVibrateSwitch(); }
// The switch shows the opposite of ReducedMotion: on means motion is not reduced, so toggling the
// one flips the other.
bool MotionOn() { return !ReducedMotion::IsOn(); }

}  // namespace

void SettingsRoot::OnEnable() {
  ShowSwitch(sfxSwitch, SfxOn());
  ShowSwitch(sfxSwitchChange, SfxOn());
  ShowSwitch(vibrateSwitch, VibrateOn());
  ShowSwitch(vibrateSwitchChange, VibrateOn());
  ShowSwitch(motionSwitch, MotionOn());
  ShowSwitch(motionSwitchChange, MotionOn());
}

// The switch's state is read twice: now for the overlay, and again when the fade ends for the
// picture beneath. The callback captures copies of the reference and of isOn because it runs after
// this call has returned.
void SettingsRoot::FadeInChange(const engine::Ref<engine::Image>& shown, engine::Image& change,
                                const std::function<bool()>& isOn) {
  // Has to come before the alpha is reset: completing an earlier fade takes the overlay to that
  // fade's end, alpha 1, which would otherwise undo the zero set below.
  screens::CompleteTweensOn(change);
  ShowSwitch(&change, isOn());
  change.SetColor(screens::WhiteAlpha(0.0f));
  engine::tween::GraphicColor(change, screens::WhiteAlpha(1.0f), kChangeTime).OnComplete([shown, isOn] {
    ShowSwitch(shown, isOn());
  });
}

// The stored switch flips before the fade starts, since FadeInChange reads the state through SfxOn
// and would otherwise fade in the old picture.
void SettingsRoot::ChangeSfx() {
  GameData::Instance().changeSfxSwitch();
  if (engine::Image* change = sfxSwitchChange.Get()) FadeInChange(sfxSwitch, *change, SfxOn);
}

void SettingsRoot::ChangeVibrate() {
  GameData::Instance().changeVibrateSwitch();
  if (engine::Image* change = vibrateSwitchChange.Get()) FadeInChange(vibrateSwitch, *change, VibrateOn);
  // Read after the flip, so the vibration comes only when the switch has just been turned on.
  if (VibrateOn()) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate(Vibrate_Level::Vibrate_Light);
  }
}

void SettingsRoot::ChangeMotion() {
  ReducedMotion::Toggle();
  if (engine::Image* change = motionSwitchChange.Get()) FadeInChange(motionSwitch, *change, MotionOn);
}

void SettingsRoot::Drag() {
  if (!isDrag) return;
  const engine::Vector2 pointer = engine::Input::Current().pointerPosition();
  const engine::Vector2 step = pointer - engine::Vector2(current_position);
  // Only a step that is more sideways than vertical moves the panel: a step of (-12, 5) shifts its
  // x by -12, while (-5, 12) leaves it where it is.
  if (std::abs(step.x) > std::abs(step.y)) {
    if (engine::Image* panel = board.Get()) {
      engine::RectTransform& rect = *panel->rectTransform();
      const engine::Vector2 at = rect.anchoredPosition();
      // The cap stops a drag to the right at the resting place: with targetX 0 and the panel at
      // -10, a step of 25 gives min(15, 0) = 0.
      rect.SetAnchoredPosition({std::min(at.x + step.x, targetX), at.y});
    }
  }
  // Taken over even when the step did not move the panel, so that a skipped vertical step is not
  // counted again in the next one.
  current_position = engine::Vector3(pointer, 0.0f);
  const engine::Vector2 dragged = pointer - engine::Vector2(begin_position);
  // Judged over the whole drag from begin_position, not by this step or by where the panel is.
  // With a threshold of 100, a drag of (-120, 30) closes the screen and one of (-120, 150) does
  // not.
  if (std::abs(dragged.x) > std::abs(dragged.y) && dragged.x < 0.0f && std::abs(dragged.x) >= SwipeThreshold(sensitivity)) {
    Close();
    // Ends the drag here, so later Drag calls do nothing and PointUp does not spring the panel
    // back while it slides out.
    isDrag = false;
  }
}

void SettingsRoot::PointUp() {
  if (!isDrag) return;
  if (engine::Image* panel = board.Get()) {
    const AnimationValue& tuning = *AnimationValue::Instance();
    engine::tween::AnchorPos(*panel->rectTransform(), engine::Axis::X, targetX, tuning.ui_cover_time)
        .SetEase(tuning.curve_ui_cover_in);
  }
  isDrag = false;
}
