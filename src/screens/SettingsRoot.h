// The settings screen: a side screen that slides in from the left. So far it opens and closes; the
// sound and vibration switches come with the screen's contents.
#pragma once

#include "screens/BaseCoverRoot.h"

class SettingsRoot final : public BaseCoverRoot {
 public:
  // The panel's anchored x off the left edge of the screen, design units.
  static constexpr float kOffscreenX = -360.0f;

  void Open() override { SlideIn(kOffscreenX); }
  void Close() override { SlideOut(kOffscreenX); }
};
