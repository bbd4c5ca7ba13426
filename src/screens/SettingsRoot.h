// The settings screen: a side screen that slides in from the left with the sound, the vibration
// and the motion switch. Each switch shows the player's stored switch with one of two sprites and,
// when the player changes it, fades the new picture in over the old on an overlay; turning
// vibration on gives one light vibration to feel it by. The motion switch is on unless motion is
// reduced (ReducedMotion, which also hears the command line and the system). A leftward drag of the
// panel closes the screen.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/BaseCoverRoot.h"

class SettingsRoot final : public BaseCoverRoot {
 public:
  // The panel's anchored x off the left edge of the screen, design units.
  static constexpr float kOffscreenX = -360.0f;
  // The sprites of a switch that is on and one that is off, of the interface atlas.
  static constexpr const char* kSwitchOnSprite = "set_bg03";
  static constexpr const char* kSwitchOffSprite = "set_bg04";
  // How long the new picture of a changed switch takes to fade in, seconds.
  static constexpr float kChangeTime = 0.2f;

  void Open() override { SlideIn(kOffscreenX); }
  void Close() override { SlideOut(kOffscreenX); }

  // Flips and stores the sound switch and fades its new picture in.
  void ChangeSfx();
  // The same for vibration; turning it on asks for a light vibration.
  void ChangeVibrate();
  // The same for motion: turns reduced motion the other way, as the player's choice.
  void ChangeMotion();
  // A step of a drag of the panel: it follows the pointer leftward (never right of targetX) and the
  // screen closes once the pointer is sensitivity × 100 pixels left of where the drag began.
  void Drag();
  // The end of a drag that did not close the screen: the panel springs back to targetX.
  void PointUp();

  engine::Ref<engine::Image> sfxSwitch;            // the sound switch's picture
  engine::Ref<engine::Image> vibrateSwitch;        // the vibration switch's picture
  engine::Ref<engine::Image> sfxSwitchChange;      // over the sound switch: the new picture fading in
  engine::Ref<engine::Image> vibrateSwitchChange;  // the same over the vibration switch
  engine::Ref<engine::Image> motionSwitch;         // the motion switch's picture
  engine::Ref<engine::Image> motionSwitchChange;   // the same over the motion switch

 protected:
  // Each time the screen is shown, the switches and their overlays show the stored switches.
  void OnEnable() override;

 private:
  // Fades `change` in with the picture of `isOn()` and then gives `shown` the picture the switch has
  // at that moment; a fade still running on `change` is completed first.
  static void FadeInChange(const engine::Ref<engine::Image>& shown, engine::Image& change,
                           const std::function<bool()>& isOn);
};
