// A popup: its panel drops in from 1000 design units above its resting place over a backdrop that
// fades in, and drops out 1000 units below it while the backdrop fades out; the popup's object is
// hidden when the drop-out ends; its title and message are announced as it opens. The five small
// popups use these two operations unchanged.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BaseRoot.h"

class BasePopRoot : public BaseRoot {
 public:
  // Completes what still runs on the backdrop and the panel (a drop-out cut short still hides the
  // popup), shows the popup and drops the panel in; plays the opening sound and announces the
  // title and the message.
  void Open() override;
  // Fades the backdrop out and drops the panel out below, then hides the popup; plays the closing
  // sound.
  void Close() override;

  engine::Ref<engine::Image> cover;  // full-screen backdrop, faded between white clear and white
  engine::Ref<engine::Image> board;  // the panel, moved along its parent's local y
  engine::Ref<engine::Text> titleText;    // the words on the panel's title band
  engine::Ref<engine::Text> messageText;  // the panel's message
  float targetY = 0.0f;                  // the panel's local y while shown, design units
};
