// Blending onto the canvas and turning it into bytes.
#include "content/sprites/Surface.h"

namespace paint {

namespace {

// A colour or alpha value of 0 … 1 as a byte.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::min(value, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Surface::Surface(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

std::vector<std::uint8_t> Surface::ToBytes() const {
  const auto width = static_cast<std::size_t>(width_);
  const auto height = static_cast<std::size_t>(height_);
  std::vector<std::uint8_t> bytes(width * height * 4, 0);
  const float* pixel = pixels_.data();
  std::uint8_t* out = bytes.data();
  for (std::size_t i = 0; i < width * height; ++i, pixel += 4, out += 4) {
    if (pixel[3] < 0.5f / 255.0f) continue;
    const float toByte = 255.0f / pixel[3];
    out[0] = static_cast<std::uint8_t>(std::min(pixel[0] * toByte, 255.0f) + 0.5f);
    out[1] = static_cast<std::uint8_t>(std::min(pixel[1] * toByte, 255.0f) + 0.5f);
    out[2] = static_cast<std::uint8_t>(std::min(pixel[2] * toByte, 255.0f) + 0.5f);
    out[3] = Byte(pixel[3]);
  }
  // The colour of transparent pixels beside painted ones (left, right, below, above): the average
  // of those neighbours. Only transparent pixels change, and only painted ones are read.
  const std::size_t row = width * 4;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      std::uint8_t* at = &bytes[y * row + x * 4];
      if (at[3] != 0) continue;
      const std::uint8_t* left = x > 0 ? at - 4 : nullptr;
      const std::uint8_t* right = x + 1 < width ? at + 4 : nullptr;
      const std::uint8_t* below = y > 0 ? at - row : nullptr;
      const std::uint8_t* above = y + 1 < height ? at + row : nullptr;
      const auto alpha = [](const std::uint8_t* near) { return near != nullptr ? near[3] : 0; };
      if ((alpha(left) | alpha(right) | alpha(below) | alpha(above)) == 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (const std::uint8_t* neighbour : {left, right, below, above}) {
        if (alpha(neighbour) == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) sum[c] += neighbour[c];
        ++count;
      }
      for (std::size_t c = 0; c < 3; ++c) at[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return bytes;
}

}  // namespace paint
