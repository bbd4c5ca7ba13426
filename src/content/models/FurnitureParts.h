// What the furniture models share: the palette, a few recurring parts, and the builder of every
// item, one function each, grouped by room in the Furniture*.cpp files. Units are world units; the
// camera looks along +z, so an item's front faces −z and its far end is +z.
#pragma once

#include "content/models/MeshBuilder.h"

namespace models::furniture {

using engine::Color;
using engine::Vector3;

// Every item's top: the height it adds to a stack.
inline constexpr float kTop = 0.3f;

// The materials the items are made of; each item's own colour comes from the type table.
inline constexpr Color kOak{0.9f, 0.72f, 0.48f, 1.0f};
inline constexpr Color kWood{0.74f, 0.52f, 0.32f, 1.0f};
inline constexpr Color kWalnut{0.5f, 0.33f, 0.21f, 1.0f};
inline constexpr Color kCream{0.98f, 0.94f, 0.86f, 1.0f};
inline constexpr Color kLinen{0.95f, 0.95f, 0.97f, 1.0f};
inline constexpr Color kSteel{0.74f, 0.77f, 0.8f, 1.0f};
inline constexpr Color kChrome{0.86f, 0.88f, 0.91f, 1.0f};
inline constexpr Color kIron{0.32f, 0.34f, 0.38f, 1.0f};
inline constexpr Color kInk{0.16f, 0.16f, 0.19f, 1.0f};
inline constexpr Color kGlass{0.6f, 0.82f, 0.94f, 1.0f};
inline constexpr Color kWater{0.38f, 0.72f, 0.93f, 1.0f};
inline constexpr Color kLeaf{0.36f, 0.7f, 0.34f, 1.0f};
inline constexpr Color kGold{0.96f, 0.78f, 0.32f, 1.0f};
inline constexpr Color kRed{0.9f, 0.3f, 0.3f, 1.0f};
inline constexpr Color kYellow{1.0f, 0.86f, 0.3f, 1.0f};

// `color` with its channels multiplied by `factor` (below 1 darker, above lighter).
Color Shade(Color color, float factor);
// `color` a fraction `t` of the way to white.
Color Pale(Color color, float t);

// Four square legs `size` thick from the floor up to `height`, their outer faces at ±`x`, ±`z`.
void Legs(MeshBuilder& b, float x, float z, float height, float size, Color color);
// A board tilted back by `degrees` from the floor about a line along x at height `y`, depth `z`:
// `across` runs from x0 to x1, `up` is the distance up the slope from v0 to v1, `out` the distance
// off the slope from h0 to h1 (positive toward the camera side above).
void TiltedBoard(MeshBuilder& b, float y, float z, float degrees, float x0, float x1, float v0, float v1, float h0,
                 float h1, Color color);
// The tilt, in degrees, at which a board starting at height `y`, `length` up its slope and
// `thickness` off it, just reaches the top of the item.
float TiltToReach(float y, float length, float thickness);

// Bedroom (FurnitureBedroom.cpp).
void DoubleBed(MeshBuilder& b, Color main);
void SingleBed(MeshBuilder& b, Color main);
void Crib(MeshBuilder& b, Color main);
void Wardrobe(MeshBuilder& b, Color main);
void Dresser(MeshBuilder& b, Color main);
void Mirror(MeshBuilder& b, Color main);
// Living room (FurnitureLiving.cpp).
void Sofa(MeshBuilder& b, Color main);
void Armchair(MeshBuilder& b, Color main);
void CoffeeTable(MeshBuilder& b, Color main);
void Bookshelf(MeshBuilder& b, Color main);
void Television(MeshBuilder& b, Color main);
void Speaker(MeshBuilder& b, Color main);
void Clock(MeshBuilder& b, Color main);
void PhotoFrame(MeshBuilder& b, Color main);
// Kitchen and dining (FurnitureKitchen.cpp).
void DiningTable(MeshBuilder& b, Color main);
void Cupboard(MeshBuilder& b, Color main);
void Fridge(MeshBuilder& b, Color main);
void Microwave(MeshBuilder& b, Color main);
void GasStove(MeshBuilder& b, Color main);
void CoffeeMachine(MeshBuilder& b, Color main);
// Bathroom and utility (FurnitureBath.cpp).
void Bathtub(MeshBuilder& b, Color main);
void WashingMachine(MeshBuilder& b, Color main);
void FishTank(MeshBuilder& b, Color main);
void Vase(MeshBuilder& b, Color main);
void LaundryBasket(MeshBuilder& b, Color main);
void AirConditioner(MeshBuilder& b, Color main);
// Study and storage (FurnitureStudy.cpp).
void Desk(MeshBuilder& b, Color main);
void ShoeCabinet(MeshBuilder& b, Color main);
void Copier(MeshBuilder& b, Color main);
void Parcel(MeshBuilder& b, Color main);
void StorageBox(MeshBuilder& b, Color main);
void Safe(MeshBuilder& b, Color main);
// Outdoors (FurnitureOutdoor.cpp).
void LoungeChair(MeshBuilder& b, Color main);
void Grill(MeshBuilder& b, Color main);
void LawnMower(MeshBuilder& b, Color main);
void Ladder(MeshBuilder& b, Color main);
void Stroller(MeshBuilder& b, Color main);
void ExerciseBike(MeshBuilder& b, Color main);
// Music and art (FurnitureMusic.cpp).
void Easel(MeshBuilder& b, Color main);
void Piano(MeshBuilder& b, Color main);
void Cello(MeshBuilder& b, Color main);

}  // namespace models::furniture
