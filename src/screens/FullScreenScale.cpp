/*
 * Compares the screen's size with the design size once at start and stretches only the axis with
 * the larger ratio.
 */
#include "screens/FullScreenScale.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void FullScreenScale::OnStart() {
  const engine::DeviceInfo& device = engine::Engine::Current().device();
  scale_x = static_cast<float>(device.screenWidth) / design_width;
  scale_y = static_cast<float>(device.screenHeight) / design_height;
  if (scale_x > scale_y) {
    transform().SetLocalScale({scale_x / scale_y, 1.0f, 1.0f});
  } else {
    // On 1080 × 2400 the ratios are 1.5 and 1.875, so y becomes 1.25; equal ratios leave the scale
    // at 1.
    transform().SetLocalScale({1.0f, scale_y / scale_x, 1.0f});
  }
}

void FullScreenScale::log() { engine::Log::Info("click"); }
