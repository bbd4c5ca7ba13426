// Analytics events of a level, named after its block of 50 levels: "<prefix><a>_<b>", valued
// "level_<n + 1>" (FlurryManager::LevelBlock, LevelValue).
#pragma once

#include <string>
#include <string_view>

#include "host/FlurryManager.h"

// The analytics catalogue names the events of the first levels only: a level's play and win
// events below kLevelsWithPlayEvents, the events of how it was played (undo, retry, a skip by
// video) below kLevelsWithUndoEvents.
inline constexpr int kLevelsWithPlayEvents = 300;
inline constexpr int kLevelsWithUndoEvents = 100;

inline void LogLevelEvent(std::string_view prefix, int levelIndex) {
  FlurryManager::Instance().Log(FlurryManager::LEVEL, std::string(prefix) + FlurryManager::LevelBlock(levelIndex),
                                FlurryManager::LevelValue(levelIndex));
}
