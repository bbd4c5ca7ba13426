// The shipped level with the most tiles, which the frame benchmarks play.
#pragma once

#include <cstddef>
#include <vector>

#include "content/Tables.h"
#include "rules/LevelTables.h"

namespace bench {

inline int BusiestLevel() {
  const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
  int busiest = 0;
  int most = 0;
  for (std::size_t index = 0; index < levels.size(); ++index) {
    int tiles = 0;
    for (const LevelRow& row : levels[index]) {
      for (const int code : row) tiles += code >= 0 ? 1 : 0;
    }
    if (tiles > most) {
      most = tiles;
      busiest = static_cast<int>(index);
    }
  }
  return busiest;
}

}  // namespace bench
