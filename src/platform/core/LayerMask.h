// A set of render layers (0 … 31) as a bit mask: bit n stands for layer n, so mask 512 is layer 9.
// Cameras draw, and ray queries see, the objects whose layer is in their mask.
#pragma once

#include <cstdint>

namespace platform {

class LayerMask {
 public:
  constexpr LayerMask() = default;  // no layer
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(); }
  // The mask of one layer; no layer when `layer` is outside 0 … 31.
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1u << static_cast<unsigned>(layer)) : LayerMask();
  }

  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool Contains(int layer) const { return (bits_ & Of(layer).bits_) != 0; }

  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace platform
