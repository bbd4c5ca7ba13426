// The loading scene, the program's first (build index 0), built by code: the host bridge, made here
// first and kept into the game scene; a camera clearing to the colour the window opens with; and
// the interface: a backdrop designed for the 720 × 1280 screen and stretched to any other, the
// title picture, the game's name and the loading bar, which the scene's LoadingScene fills. It
// paints its own small atlas, so it can show before the rest of the content is made.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Scenes.h"

inline constexpr std::string_view kLoadingSceneName = "LoadingScene";
inline constexpr int kLoadingSceneBuildIndex = 0;
// The colour the window opens with and the loading scene shows behind its pictures.
inline constexpr engine::Color kLoadingColor{0.93f, 0.91f, 0.88f, 1.0f};

// The scene's definition, to register with the engine's scenes.
engine::SceneDefinition LoadingSceneDefinition();
