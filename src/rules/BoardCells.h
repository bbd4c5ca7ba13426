// The board's cells as bits of one 32-bit word (bit row · 4 + column), and the few operations on
// such sets that the rules and the solver share: neighbours and connected groups.
#pragma once

#include <cstdint>

#include "rules/MoveRules.h"

namespace board_cells {

inline constexpr std::uint32_t kAllCells = (1u << BoardState::kCells) - 1u;
inline constexpr std::uint32_t kColumn0 = 0x111111u;
inline constexpr std::uint32_t kColumn3 = kColumn0 << 3;

constexpr std::uint32_t Bit(int cell) { return 1u << cell; }

// Every cell next to a cell of `cells`.
constexpr std::uint32_t Around(std::uint32_t cells) {
  return ((cells << 1) & ~kColumn0) | ((cells >> 1) & ~kColumn3) | ((cells << BoardState::kColumns) & kAllCells) |
         (cells >> BoardState::kColumns);
}

// The cells of `within` connected to `start` through `within`.
inline std::uint32_t ConnectedRegion(std::uint32_t start, std::uint32_t within) {
  std::uint32_t region = start & within;
  while (true) {
    const std::uint32_t next = (region | Around(region)) & within;
    if (next == region) return region;
    region = next;
  }
}

// Whether the cells of `cells` make more than one connected group.
inline bool IsSplit(std::uint32_t cells) { return ConnectedRegion(cells & (~cells + 1u), cells) != cells; }

}  // namespace board_cells
