// The game scene, built by code: the host bridge (when no scene has made it yet), the board
// controller with its scene values, the camera, the light, the floor, the car, the effects, the
// tuning table, the sound player and the screens.
#pragma once

#include <string_view>

#include "engine/core/Scenes.h"

inline constexpr std::string_view kGameSceneName = "GameScene";
inline constexpr int kGameSceneBuildIndex = 1;

// The scene's definition, to register with the engine's scenes.
engine::SceneDefinition GameSceneDefinition();
