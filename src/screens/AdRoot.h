// The overlay shown while an interstitial advertisement starts: the board activates it right
// before it asks the host for one. Each time it goes from inactive to active it shows itself fully
// with its frame animation from frame 0, and half a second later its own delayed "Close" fades it
// out over half a second and hides it, whether or not the host shows an advertisement. Activating
// it while it is still shown changes nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "screens/SpriteFrameAnimation.h"

class AdRoot final : public platform::Component {
 public:
  static constexpr float kShownSeconds = 0.5f;  // fully shown before the fade begins
  static constexpr float kFadeSeconds = 0.5f;

  // Fades `group` out, then hides the overlay.
  void Close();

  // Set in the scene.
  platform::Ref<platform::Image> Bg;                 // the backdrop, shown with the overlay
  platform::Ref<SpriteFrameAnimation> frame;         // played from frame 0 at each showing
  platform::Ref<platform::AlphaGroup> group;         // the whole overlay's opacity

 protected:
  void OnWake() override;
  void OnEnable() override;
};
