// A side screen: its panel slides in from one side over a backdrop that fades in, and can be
// dragged back out. The handbook and the settings screen override Open and Close with their own
// slides (from the right and from the left); this base itself cannot be opened or closed.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/BaseRoot.h"

class BaseCoverRoot : public BaseRoot {
 public:
  // Starts a drag of the panel at the pointer's position.
  void Begin_Drag();

  // Both throw std::logic_error: only the handbook and the settings screen are opened and closed.
  void Open() override;
  void Close() override;

  engine::Ref<engine::Image> cover;  // full-screen backdrop, faded like a popup's
  engine::Ref<engine::Image> board;  // the panel, moved by its anchored x
  float targetX = 0.0f;                  // the panel's anchored x while shown, design units

  engine::Vector3 begin_position{0.0f};    // pointer position when the drag began, pixels
  engine::Vector3 current_position{0.0f};  // pointer position at the latest drag step, pixels
  float board_x = 0.0f;                      // the panel's anchored x when the drag began
  bool isDrag = false;                       // a drag of the panel is in progress
  bool isMove = false;                       // the closing slide is in progress
  bool isDirection = false;                  // the direction of the current drag is decided
  float sensitivity = 0.5f;  // the panel closes once dragged this many hundred pixels outward

 protected:
  // Shows the screen: the backdrop fades in and the panel slides from anchored x `offscreenX` to
  // `targetX`. A closing slide still running is completed first, so the screen ends shown.
  void SlideIn(float offscreenX);
  // Hides the screen: the backdrop fades out and the panel slides to `offscreenX`, after which the
  // screen's object is deactivated. Ignored while a closing slide runs.
  void SlideOut(float offscreenX);
};
