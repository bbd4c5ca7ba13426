// The one uniform random generator of the process. The game never seeds it (each run differs);
// tests and the scripted driver seed it to repeat a run exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static void Seed(std::uint32_t seed);
};

}  // namespace engine
