// The item-type table of the furniture models and the parts they share.
#include "content/models/Furniture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/models/FurnitureParts.h"

namespace models {

namespace {

using furniture::Color;

// Turns an item type number into a finished mesh or its main colour, both read from one table row.
// The row's function adds shapes to a fresh MeshBuilder in tints of that colour, and the builder
// then makes the mesh. The type number is the row's index, so moving a row changes both the model
// and the colour an item gets. The helpers further down keep no state: they derive colours or add
// parts to the caller's builder.
struct FurnitureType {
  void (*build)(MeshBuilder&, Color);
  Color main;
};

// In item-type order (the order of the item templates).
constexpr std::array<FurnitureType, kFurnitureTypes> kTypes{{
    {furniture::DoubleBed, {0.94f, 0.52f, 0.58f, 1.0f}},
    {furniture::SingleBed, {0.45f, 0.68f, 0.94f, 1.0f}},
    {furniture::Crib, {0.99f, 0.84f, 0.5f, 1.0f}},
    {furniture::Sofa, {0.2f, 0.62f, 0.66f, 1.0f}},
    {furniture::Armchair, {0.93f, 0.66f, 0.2f, 1.0f}},
    {furniture::DiningTable, {0.66f, 0.42f, 0.26f, 1.0f}},
    {furniture::CoffeeTable, {0.92f, 0.76f, 0.54f, 1.0f}},
    {furniture::Desk, {0.55f, 0.72f, 0.5f, 1.0f}},
    {furniture::Bookshelf, {0.62f, 0.32f, 0.24f, 1.0f}},
    {furniture::Wardrobe, {0.68f, 0.6f, 0.86f, 1.0f}},
    {furniture::Dresser, {0.96f, 0.6f, 0.46f, 1.0f}},
    {furniture::ShoeCabinet, {0.42f, 0.52f, 0.72f, 1.0f}},
    {furniture::Cupboard, {0.97f, 0.88f, 0.58f, 1.0f}},
    {furniture::Bathtub, {0.8f, 0.93f, 0.96f, 1.0f}},
    {furniture::WashingMachine, {0.94f, 0.95f, 0.96f, 1.0f}},
    {furniture::Television, {0.24f, 0.24f, 0.29f, 1.0f}},
    {furniture::Fridge, {0.6f, 0.87f, 0.8f, 1.0f}},
    {furniture::Microwave, {0.78f, 0.8f, 0.83f, 1.0f}},
    {furniture::AirConditioner, {0.82f, 0.87f, 0.93f, 1.0f}},
    {furniture::Speaker, {0.34f, 0.33f, 0.4f, 1.0f}},
    {furniture::Copier, {0.58f, 0.62f, 0.68f, 1.0f}},
    {furniture::GasStove, {0.87f, 0.32f, 0.3f, 1.0f}},
    {furniture::CoffeeMachine, {0.48f, 0.32f, 0.24f, 1.0f}},
    {furniture::Clock, {0.96f, 0.56f, 0.26f, 1.0f}},
    {furniture::Parcel, {0.82f, 0.63f, 0.42f, 1.0f}},
    {furniture::StorageBox, {0.4f, 0.76f, 0.56f, 1.0f}},
    {furniture::FishTank, {0.36f, 0.72f, 0.86f, 1.0f}},
    {furniture::Mirror, {0.9f, 0.74f, 0.36f, 1.0f}},
    {furniture::Vase, {0.3f, 0.46f, 0.82f, 1.0f}},
    {furniture::LaundryBasket, {0.82f, 0.5f, 0.8f, 1.0f}},
    {furniture::PhotoFrame, {0.76f, 0.34f, 0.5f, 1.0f}},
    {furniture::LoungeChair, {0.72f, 0.86f, 0.3f, 1.0f}},
    {furniture::Grill, {0.2f, 0.2f, 0.23f, 1.0f}},
    {furniture::LawnMower, {0.3f, 0.64f, 0.32f, 1.0f}},
    {furniture::Ladder, {0.98f, 0.78f, 0.22f, 1.0f}},
    {furniture::Stroller, {0.26f, 0.36f, 0.62f, 1.0f}},
    {furniture::Easel, {0.8f, 0.6f, 0.4f, 1.0f}},
    {furniture::Piano, {0.12f, 0.12f, 0.15f, 1.0f}},
    {furniture::Cello, {0.72f, 0.36f, 0.18f, 1.0f}},
    {furniture::ExerciseBike, {0.9f, 0.26f, 0.34f, 1.0f}},
    {furniture::Safe, {0.36f, 0.46f, 0.43f, 1.0f}},
}};

}  // namespace

std::shared_ptr<engine::Mesh> FurnitureMesh(int type) {
  // `at` throws std::out_of_range for a type past the table; a negative type becomes a huge index
  // in the cast and throws too.
  const FurnitureType& entry = kTypes.at(static_cast<std::size_t>(type));
  MeshBuilder builder;
  entry.build(builder, entry.main);
  return builder.Build("Item" + std::to_string(type));
}

Color FurnitureColor(int type) { return kTypes.at(static_cast<std::size_t>(type)).main; }

namespace furniture {

Color Shade(Color color, float factor) {
  return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f),
          color.a};
}

// Moves the colour towards white by the share t: at 0.5 a channel of 0.8 becomes 0.9.
Color Pale(Color color, float t) { return engine::Lerp(color, engine::kWhite, t); }

// x and z are the outer edges of the footprint and the legs stand inside them. With x = 0.36 and
// size = 0.07 they cover -0.36 to -0.29 and 0.29 to 0.36.
void Legs(MeshBuilder& b, float x, float z, float height, float size, Color color) {
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      const float x0 = sx < 0 ? -x : x - size;
      const float z0 = sz < 0 ? -z : z - size;
      b.AddBox({x0, 0.0f, z0}, {x0 + size, height, z0 + size}, color);
    }
  }
}

// Gives the degrees at which a TiltedBoard hinged at height y just touches kTop with its far upper
// corner. That corner lies `reach` from the hinge, already raised by atan2(thickness, length), so
// this angle is taken off. For a rise of 0.27, length 0.8 and thickness 0.06 it is about 19.7 -
// 4.3 = 15.4. A rise greater than `reach` gives NaN.
float TiltToReach(float y, float length, float thickness) {
  const float reach = std::sqrt(length * length + thickness * thickness);
  return (std::asin((kTop - y) / reach) - std::atan2(thickness, length)) / 0.017453292f;
}

// v runs along the board from the hinge line at (y, z) and h runs out of its face. At 0 degrees
// the board lies flat, with v along +z and h upwards; at 90 it stands upright facing -z. Boards
// given the same y, z and angle share one frame, so a layer goes on top by starting its h0 at the
// h1 of the one below.
void TiltedBoard(MeshBuilder& b, float y, float z, float degrees, float x0, float x1, float v0, float v1, float h0,
                 float h1, Color color) {
  const float angle = degrees * 0.017453292f;
  const Vector3 up{0.0f, std::sin(angle), std::cos(angle)};
  const Vector3 out{0.0f, std::cos(angle), -std::sin(angle)};
  const Vector3 origin{x0, y, z};
  b.AddPrism({origin + up * v0 + out * h0, origin + up * v1 + out * h0, origin + up * v1 + out * h1,
              origin + up * v0 + out * h1},
             {x1 - x0, 0.0f, 0.0f}, color, color);
}

}  // namespace furniture

}  // namespace models
