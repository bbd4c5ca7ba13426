// The models the game's templates and scene carry: the furniture items (Furniture.h), the
// suitcase half, the tile's floor cell, the new-type tag, the car, the gift box and the floor.
// Built from simple shapes, flat-shaded and vertex-coloured, drawn with one shared white material
// (the floor with the room's material). Origins at the bottom centre; world units.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

namespace models {

// The suitcase half: its floor's top and its rim's top, world units above its bottom.
inline constexpr float kSuitcaseFloor = 0.18f;
inline constexpr float kSuitcaseRim = 0.48f;
inline constexpr float kSuitcaseWidth = 0.94f;

// The main colour of each item type, distinct from every other type's.
engine::Color ItemColor(int type);

// The furniture model of item `type` (Furniture.h), inside 0.9 × 0.3 × 0.9.
std::shared_ptr<engine::Mesh> ItemMesh(int type);
// Every item type's model, by type, for content that uses them all (the templates and the
// handbook's pictures share one set).
std::vector<std::shared_ptr<engine::Mesh>> ItemMeshes();
std::shared_ptr<engine::Mesh> SuitcaseHalfMesh();
// The floor cell under a tile, its top at height 0.
std::shared_ptr<engine::Mesh> TileMesh();
std::shared_ptr<engine::Mesh> TagMesh();
// A little pick-up truck facing +z, its origin on the ground under the middle of its load bed: the
// bed, kCarBed high, holds the packed suitcase. Its wheels are kWheelRadius across the middle.
inline constexpr float kCarBed = 0.5f;
inline constexpr float kWheelRadius = 0.25f;
std::shared_ptr<engine::Mesh> CarMesh();
// The gift popup's box, its origin under its middle, and its lid with a bow, its origin under the
// lid's middle: the lid sits on the box at kGiftBoxHeight.
inline constexpr float kGiftBoxWidth = 0.5f;
inline constexpr float kGiftBoxHeight = 0.34f;
std::shared_ptr<engine::Mesh> GiftBoxMesh();
std::shared_ptr<engine::Mesh> GiftLidMesh();
// The brass buckle of the packed suitcase's strap, in a suitcase half's own frame: the strap, a
// band 2 × `strapHalfWidth` wide along x and `strapThickness` thick, lies `gap` under the half's
// outer face (its bottom, the lid's top once shut), and the buckle's frame round it at the middle.
std::shared_ptr<engine::Mesh> StrapBuckleMesh(float strapHalfWidth, float strapThickness, float gap);
// A square of floor, 80 units across, its top at height 0.
std::shared_ptr<engine::Mesh> FloorMesh();

// The one white material the models share, so that they draw in one batch: the running engine's,
// made on first use and ended with it.
std::shared_ptr<engine::Material> ModelMaterial();

// Gives `object` a mesh filter with `mesh` and a mesh renderer with `material`.
void AttachModel(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material);

}  // namespace models
