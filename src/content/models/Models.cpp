#include "content/models/Models.h"

#include <cmath>

#include "content/models/Furniture.h"
#include "content/models/MeshBuilder.h"
#include "platform/media/MeshFilter.h"
#include "platform/media/MeshRenderer.h"

namespace models {

namespace {

using platform::Color;
using platform::Vector3;

Color Scaled(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }
Color Toward(Color color, Color other, float t) { return platform::Lerp(color, other, t); }

}  // namespace

Color ItemColor(int type) { return FurnitureColor(type); }

std::shared_ptr<platform::Mesh> ItemMesh(int type) { return FurnitureMesh(type); }

std::shared_ptr<platform::Mesh> SuitcaseHalfMesh() {
  constexpr Color kShell{0.86f, 0.36f, 0.27f, 1.0f};
  constexpr Color kLining{0.98f, 0.88f, 0.72f, 1.0f};
  constexpr float kWall = 0.07f;
  const float half = kSuitcaseWidth / 2.0f;
  const float inner = half - kWall;
  MeshBuilder builder;
  builder.AddBox({-half, 0.0f, -half}, {half, kSuitcaseFloor, half}, kShell, kLining);
  const Color rimTop = Scaled(kShell, 1.12f);
  builder.AddBox({-half, kSuitcaseFloor, -half}, {-inner, kSuitcaseRim, half}, kShell, rimTop);
  builder.AddBox({inner, kSuitcaseFloor, -half}, {half, kSuitcaseRim, half}, kShell, rimTop);
  builder.AddBox({-inner, kSuitcaseFloor, -half}, {inner, kSuitcaseRim, -inner}, kShell, rimTop);
  builder.AddBox({-inner, kSuitcaseFloor, inner}, {inner, kSuitcaseRim, half}, kShell, rimTop);
  // Corner guards, darker, a little proud of the shell.
  const Color guard = Scaled(kShell, 0.6f);
  for (const float x : {-half, half}) {
    for (const float z : {-half, half}) {
      builder.AddBox({x - 0.02f, 0.0f, z - 0.02f}, {x + 0.02f, 0.2f, z + 0.02f}, guard);
    }
  }
  return builder.Build("SuitcaseHalf");
}

std::shared_ptr<platform::Mesh> TileMesh() {
  constexpr Color kGrout{0.78f, 0.74f, 0.7f, 1.0f};
  constexpr Color kCell{0.97f, 0.95f, 0.92f, 1.0f};
  MeshBuilder builder;
  builder.AddBox({-0.49f, -0.008f, -0.49f}, {0.49f, -0.002f, 0.49f}, kGrout);
  builder.AddBox({-0.45f, -0.008f, -0.45f}, {0.45f, 0.0f, 0.45f}, kCell);
  return builder.Build("Tile");
}

std::shared_ptr<platform::Mesh> TagMesh() {
  constexpr Color kRed{0.92f, 0.2f, 0.22f, 1.0f};
  MeshBuilder builder;
  builder.AddBox({-0.12f, 0.0f, -0.07f}, {0.12f, 0.05f, 0.07f}, kRed, Toward(kRed, platform::kWhite, 0.25f));
  builder.AddBox({-0.08f, 0.05f, -0.02f}, {0.08f, 0.06f, 0.02f}, platform::kWhite);
  return builder.Build("Tag");
}

std::shared_ptr<platform::Mesh> CarMesh() {
  constexpr Color kPaint{0.2f, 0.62f, 0.78f, 1.0f};
  constexpr Color kTyre{0.16f, 0.16f, 0.18f, 1.0f};
  constexpr Color kGlass{0.22f, 0.3f, 0.4f, 1.0f};
  constexpr Color kBed{0.55f, 0.5f, 0.46f, 1.0f};
  const Color trim = Scaled(kPaint, 0.7f);
  MeshBuilder builder;
  // The load bed, centred on the car's origin with its floor at 0.5, inside low sides; the cab
  // and the bonnet ahead of it along +x.
  builder.AddBox({-0.78f, 0.22f, -0.66f}, {1.9f, 0.42f, 0.66f}, trim);
  builder.AddBox({-0.78f, 0.42f, -0.66f}, {0.7f, 0.5f, 0.66f}, kPaint, kBed);
  builder.AddBox({-0.78f, 0.5f, -0.66f}, {0.7f, 0.68f, -0.58f}, kPaint);
  builder.AddBox({-0.78f, 0.5f, 0.58f}, {0.7f, 0.68f, 0.66f}, kPaint);
  builder.AddBox({-0.78f, 0.5f, -0.58f}, {-0.7f, 0.68f, 0.58f}, kPaint);
  builder.AddBox({0.7f, 0.42f, -0.66f}, {1.55f, 1.2f, 0.66f}, kPaint, Scaled(kPaint, 1.1f));
  builder.AddBox({0.8f, 0.78f, -0.67f}, {1.45f, 1.1f, 0.67f}, kGlass);
  builder.AddBox({1.1f, 0.78f, -0.6f}, {1.56f, 1.12f, 0.6f}, kGlass);
  builder.AddBox({1.55f, 0.42f, -0.66f}, {1.9f, 0.78f, 0.66f}, kPaint, Scaled(kPaint, 1.1f));
  builder.AddBox({1.9f, 0.24f, -0.62f}, {1.98f, 0.4f, 0.62f}, kTyre);
  builder.AddBox({-0.86f, 0.24f, -0.62f}, {-0.78f, 0.4f, 0.62f}, kTyre);
  for (const float x : {-0.3f, 1.45f}) {
    for (const float z : {-0.6f, 0.6f}) builder.AddPrismZ({x, 0.22f, z}, 0.22f, 0.18f, 10, kTyre);
  }
  return builder.Build("Car");
}

std::shared_ptr<platform::Mesh> FloorMesh() {
  MeshBuilder builder;
  builder.AddPolygon({{-40.0f, 0.0f, -40.0f}, {-40.0f, 0.0f, 40.0f}, {40.0f, 0.0f, 40.0f}, {40.0f, 0.0f, -40.0f}},
                     {0, 1, 0}, platform::kWhite);
  return builder.Build("Floor");
}

std::shared_ptr<platform::Material> ModelMaterial() {
  static const auto material = std::make_shared<platform::Material>("Model");
  return material;
}

void AttachModel(platform::GameObject& object, std::shared_ptr<platform::Mesh> mesh,
                 std::shared_ptr<platform::Material> material) {
  object.AddComponent<platform::MeshFilter>(std::move(mesh));
  object.AddComponent<platform::MeshRenderer>(std::move(material));
}

}  // namespace models
