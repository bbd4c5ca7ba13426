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
  // Our own mapping of the raw 32-bit draws onto the range, not a standard distribution's: those
  // differ between standard libraries, and a seed must give the same game in every build (the
  // browser's libc++ and the desktop's libstdc++). Draws from the uneven tail are thrown back, so
  // every value is equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t draws = std::uint64_t{1} << 32;
  const std::uint64_t limit = draws - draws % span;
  std::uint64_t draw = Generator()();
  while (draw >= limit) draw = Generator()();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Both ends reachable: the raw draw is scaled by the largest value the generator can return.
  const auto draw = static_cast<double>(Generator()());
  const double unit = draw / static_cast<double>(std::mt19937::max());
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
