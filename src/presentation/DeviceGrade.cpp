// Grading the device.
#include "presentation/DeviceGrade.h"

// Turns screen size and graphics memory into a grade, which Take stores in the engine's service
// and Current reads back without grading again.
int DeviceGrade::Of(const engine::DeviceInfo& device) {
  const int w = device.screenWidth;
  const int h = device.screenHeight;
  const int memory = device.graphicsMemoryMB;
  if (w <= 480 || h <= 800 || memory <= 256) return 0;
  // One short side is enough: 1080 × 2400 with 1024 MB passes here but gets 2 from the next test.
  if (w <= 720 || h <= 1280) return 1;
  if (w <= 1080 || h <= 1920) return 2;
  return memory > 512 ? 3 : 2;
}

int DeviceGrade::Take() {
  engine::Engine& engine = engine::Engine::Current();
  DeviceGrade& kept = engine.Service<DeviceGrade>();
  kept.current_ = Of(engine.device());
  return kept.current_;
}

int DeviceGrade::Current() { return engine::Engine::Current().Service<DeviceGrade>().current_; }
