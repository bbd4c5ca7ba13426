// The interface of the game scene: a canvas for the 720 × 1280 design screen carrying the screen
// manager, with the HUD, the complete screen, the two side screens, the gift popup, the five small
// popups and the ad overlay as its children, drawn in that order (popups above side screens above
// the HUD). Widget positions, the popups' resting y and the side screens' resting x and drag
// sensitivity come from the scene values.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"

class UIManager;

// Builds the interface in `world` from the scene values' "layout" and "screens" sections. Throws
// std::invalid_argument naming what is missing or malformed.
UIManager* BuildInterface(engine::World& world, const nlohmann::json& values);
