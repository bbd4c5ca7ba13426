// The overlay shown while an interstitial advertisement starts: the board activates it right
// before it asks the host for one. Each time it goes from inactive to active it shows itself fully
// with its frame animation from frame 0, and half a second later its own delayed "Close" fades it
// out over half a second and hides it, whether or not the host shows an advertisement. Activating
// it while it is still shown changes nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "screens/SpriteFrameAnimation.h"

class AdRoot final : public engine::Component {
 public:
  static constexpr float kShownSeconds = 0.5f;  // fully shown before the fade begins
  static constexpr float kFadeSeconds = 0.5f;

  // Fades `group` out, then hides the overlay.
  void Close();

  // Set in the scene.
  engine::Ref<engine::Image> Bg;                 // the backdrop, shown with the overlay
  engine::Ref<SpriteFrameAnimation> frame;         // played from frame 0 at each showing
  engine::Ref<engine::AlphaGroup> group;         // the whole overlay's opacity

 protected:
  void OnWake() override;
  void OnEnable() override;
};
