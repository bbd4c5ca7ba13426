// Analytics events of a level, named after its block of 50 levels: "<prefix><a>_<b>", valued
// "level_<n + 1>" (FlurryManager::LevelBlock, LevelValue).
#pragma once

#include <string>
#include <string_view>

#include "host/FlurryManager.h"

inline void LogLevelEvent(std::string_view prefix, int levelIndex) {
  FlurryManager::Instance().Log(FlurryManager::LEVEL, std::string(prefix) + FlurryManager::LevelBlock(levelIndex),
                                FlurryManager::LevelValue(levelIndex));
}
