// A colour as four floats, red, green, blue and alpha, each 0 … 1 (linear, not premultiplied).
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

// The colour a fraction `t` of the way from `from` to `to`; `t` is not clamped.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// A channel as a byte, 0 … 255, for pictures and vertex colours; kept within 0 … 1 first.
constexpr std::uint8_t ChannelByte(float channel) {
  const float clamped = channel < 0.0f ? 0.0f : channel > 1.0f ? 1.0f : channel;
  return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
