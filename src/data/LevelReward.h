// The coins a completed level pays before any multiplier: a fixed rule of the game that the
// winning move draws and the complete screen shows.
#pragma once

#include "engine/core/Random.h"

inline constexpr int kLevelRewardMin = 30;
inline constexpr int kLevelRewardMax = 50;

// One draw of a level's base reward, kLevelRewardMin … kLevelRewardMax coins.
inline int DrawLevelReward() { return engine::Random::Range(kLevelRewardMin, kLevelRewardMax + 1); }
