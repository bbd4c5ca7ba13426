// The 41 furniture items: one low-poly, flat-shaded, vertex-coloured model per item type, each
// inside the 0.9 × 0.3 × 0.9 box of its tile (bottom at 0, top at 0.3, centred on x and z).
#pragma once

#include <memory>

#include "rules/LevelTables.h"
#include "engine/core/Color.h"
#include "engine/media/Mesh.h"

namespace models {

// The number of item types there are models for: every one.
inline constexpr int kFurnitureTypes = kItemTypeCount;

// The model of item `type` (0 … 40), built afresh.
std::shared_ptr<engine::Mesh> FurnitureMesh(int type);

// The main colour of item `type`: the colour that tells it apart at a glance.
engine::Color FurnitureColor(int type);

}  // namespace models
