// How much the device can afford to show: a grade from 0 (a small screen or little graphics
// memory) to 3, from its screen size in pixels and its graphics memory in megabytes. Particle
// effects play from grade 1; a handheld's shadows are medium at grade 2 and off below it. The
// grade is taken when the game scene wakes and kept for the scene, so that a window resized in
// play changes nothing until the next one. The grade kept is the running engine's (this class is
// its engine service) and ends with it.
#pragma once

#include "engine/core/Device.h"
#include "engine/core/Engine.h"

class DeviceGrade final : public engine::EngineService {
 public:
  // The grade of `device`.
  static int Of(const engine::DeviceInfo& device);
  // Grades the running engine's device and keeps that grade as the current one; returns it.
  static int Take();
  // The grade the running engine took last; 0 before any.
  static int Current();
  // Whether the current grade plays particle effects.
  static bool PlaysEffects() { return Current() > 0; }

 private:
  int current_ = 0;
};
