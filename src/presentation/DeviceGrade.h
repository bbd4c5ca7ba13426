// How much the device can afford to show: a grade from 0 (a small screen or little graphics
// memory) to 3, from its screen size in pixels and its graphics memory in megabytes. Particle
// effects play from grade 1; a handheld's shadows are medium at grade 2 and off below it. The
// grade is taken when the game scene wakes and kept for the scene, so that a window resized in
// play changes nothing until the next one.
#pragma once

#include "engine/core/Device.h"

class DeviceGrade {
 public:
  // The grade of `device`.
  static int Of(const engine::DeviceInfo& device);
  // Grades the running engine's device and keeps that grade as the current one; returns it.
  static int Take();
  // The grade taken last; 0 before any.
  static int Current() { return current_; }
  // Whether the current grade plays particle effects.
  static bool PlaysEffects() { return current_ > 0; }

 private:
  static inline int current_ = 0;
};
