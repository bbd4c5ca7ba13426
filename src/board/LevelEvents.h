// Analytics events of a level, named after its block of 50 levels: for level index n,
// "<prefix><a>_<b>" with a = n − n mod 50 + 1 and b = a + 49, valued "level_<n + 1>".
#pragma once

#include <string>
#include <string_view>

#include "host/FlurryManager.h"

inline void LogLevelEvent(std::string_view prefix, int levelIndex) {
  const int first = levelIndex - levelIndex % 50 + 1;
  FlurryManager::Instance().Log(FlurryManager::LEVEL,
                                std::string(prefix) + std::to_string(first) + "_" + std::to_string(first + 49),
                                "level_" + std::to_string(levelIndex + 1));
}
