// The tutorial's guided cells.
#include "rules/ProgressSchedule.h"

#include <array>
#include <vector>

// Reads a table built once on the first call, so the returned span stays valid afterwards; an
// index outside 0 to kTutorialLevels − 1 gets an empty span.
std::span<const GridCell> GuidedCells(int levelIndex) {
  static const std::array<std::vector<GridCell>, kTutorialLevels> kGuided = {{
      {{0, 2}, {0, 1}},
      {{1, 2}, {0, 0}, {0, 1}},
      {{0, 1}, {2, 1}, {2, 0}, {1, 0}},
      {{1, 2}, {0, 1}, {1, 0}, {2, 1}},
      {{1, 2}, {0, 1}, {2, 0}, {1, 0}},
  }};
  if (levelIndex < 0 || levelIndex >= kTutorialLevels) return {};
  return kGuided[static_cast<std::size_t>(levelIndex)];
}
