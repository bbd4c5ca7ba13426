#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Both ends reachable: the raw draw is scaled by the largest value the generator can return.
  const auto draw = static_cast<double>(Generator()());
  const double unit = draw / static_cast<double>(std::mt19937::max());
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
