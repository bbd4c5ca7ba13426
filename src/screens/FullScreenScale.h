// Stretches an object designed for the 720 × 1280 portrait screen so that it fills a screen of
// another shape: wider screens stretch it sideways, taller ones upward. Set once when it starts.
#pragma once

#include "engine/core/Component.h"

class FullScreenScale final : public engine::Component {
 public:
  static constexpr float design_width = 720.0f;
  static constexpr float design_height = 1280.0f;

  float scale_x = 1.0f;
  float scale_y = 1.0f;

  // A test hook a control may be bound to: writes "click" to the console.
  void log();

 protected:
  void OnStart() override;
};
