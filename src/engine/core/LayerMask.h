// A set of render layers (0 … 31) as a bit mask: bit n stands for layer n, so mask 512 is layer 9.
// Cameras draw, and ray queries see, the objects whose layer is in their mask. The running engine's
// table names layers: the engine names its own two, and a game names the ones it uses (NameLayer),
// so that code can ask for LayerMask::Named("Gift").
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The layers the engine names.
namespace Layers {
inline constexpr int kDefault = 0;  // "Default": the layer objects are made on
inline constexpr int kUI = 5;       // "UI": interface objects
}  // namespace Layers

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

  // Names `layer` (0 … 31) `name` from now on, replacing its name. Refused with a log line for a
  // layer outside 0 … 31, an empty name, or a name another layer has.
  static void NameLayer(int layer, std::string_view name);
  // The mask of the layer called `name`; no layer, with a log line, for a name not in the table.
  static LayerMask Named(std::string_view name);
  // The layer called `name`, or −1 when the table has none of that name.
  static int NameToLayer(std::string_view name);
  // The name of `layer`, or "" when it has none.
  static std::string_view LayerToName(int layer);

  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool Contains(int layer) const { return (bits_ & Of(layer).bits_) != 0; }

  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace engine
