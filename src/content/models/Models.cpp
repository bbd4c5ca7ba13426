// The stage models, and the furniture models as the templates take them.
#include "content/models/Models.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/models/Furniture.h"
#include "content/models/MeshBuilder.h"
#include "engine/core/Engine.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"

namespace models {

namespace {

using engine::Color;
using engine::Vector3;

Color Scaled(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }
Color Toward(Color color, Color other, float t) { return engine::Lerp(color, other, t); }

}  // namespace

Color ItemColor(int type) { return FurnitureColor(type); }

std::shared_ptr<engine::Mesh> ItemMesh(int type) { return FurnitureMesh(type); }

std::vector<std::shared_ptr<engine::Mesh>> ItemMeshes() {
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  meshes.reserve(kFurnitureTypes);
  for (int type = 0; type < kFurnitureTypes; ++type) meshes.push_back(ItemMesh(type));
  return meshes;
}

namespace {

// A rectangle of half-sizes (x, z) in the xz plane with its corners cut by `chamfer`, corners in
// order round it starting on the +z side: the rounded look of a shell, a slab or a car's body.
std::vector<engine::Vector2> Chamfered(float halfX, float halfZ, float chamfer, engine::Vector2 centre = {0, 0}) {
  const float x = halfX;
  const float z = halfZ;
  const float c = chamfer;
  std::vector<engine::Vector2> outline{{x - c, z}, {x, z - c}, {x, -z + c}, {x - c, -z},
                                         {-x + c, -z}, {-x, -z + c}, {-x, z - c}, {-x + c, z}};
  for (engine::Vector2& corner : outline) corner += centre;
  return outline;
}

// The outline `inset` inside a chamfered one, its walls of even thickness all round.
std::vector<engine::Vector2> ChamferedInside(float halfX, float halfZ, float chamfer, float inset) {
  constexpr float kTanEighth = 0.41421356f;
  return Chamfered(halfX - inset, halfZ - inset, std::max(chamfer - inset * kTanEighth, 0.0f));
}

// A regular polygon of `corners` in the xz plane round the origin.
std::vector<engine::Vector2> Round(float radius, int corners, float turn = 0.0f) {
  constexpr float kTurn = 6.2831853f;
  std::vector<engine::Vector2> outline;
  for (int k = 0; k < corners; ++k) {
    const float angle = turn + kTurn * static_cast<float>(k) / static_cast<float>(corners);
    outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return outline;
}

}  // namespace

std::shared_ptr<engine::Mesh> SuitcaseHalfMesh() {
  constexpr Color kShell{0.93f, 0.42f, 0.33f, 1.0f};
  constexpr Color kSeam{0.27f, 0.28f, 0.38f, 1.0f};
  constexpr Color kLiningFloor{0.99f, 0.91f, 0.77f, 1.0f};
  constexpr Color kLiningWall{0.92f, 0.79f, 0.65f, 1.0f};
  constexpr Color kHandle{0.36f, 0.23f, 0.17f, 1.0f};
  constexpr Color kBrass{0.99f, 0.8f, 0.32f, 1.0f};
  constexpr float kChamfer = 0.09f;
  constexpr float kWall = 0.06f;
  constexpr float kBase = 0.025f;   // the feet under the floor: ribs on the lid's top when it is shut
  constexpr float kSeamBand = 0.04f;
  const float half = kSuitcaseWidth / 2.0f;
  const auto outer = Chamfered(half, half, kChamfer);
  const auto inner = ChamferedInside(half, half, kChamfer, kWall);
  const Color shellLight = Toward(kShell, engine::kWhite, 0.18f);
  MeshBuilder builder;
  // Ribs along z under the floor, and the floor slab with the lining on top.
  builder.AddExtrusion(ChamferedInside(half, half, kChamfer, 0.03f), 0.012f, kBase, Scaled(kShell, 0.85f),
                       Scaled(kShell, 0.85f));
  for (const float x : {-0.22f, 0.0f, 0.22f}) {
    builder.AddBox({x - 0.035f, 0.0f, -0.34f}, {x + 0.035f, 0.012f, 0.34f}, shellLight);
  }
  builder.AddExtrusion(outer, kBase, kSuitcaseFloor, kShell, kLiningFloor);
  // The shell's wall with a raised band round it, and along the rim, where the two halves meet, a
  // band that shows as a dark seam from the side.
  const float seamFrom = kSuitcaseRim - kSeamBand;
  builder.AddWall(outer, inner, kSuitcaseFloor, seamFrom, kShell, kLiningWall, kShell);
  builder.AddWall(Chamfered(half + 0.006f, half + 0.006f, kChamfer), ChamferedInside(half, half, kChamfer, 0.01f),
                  0.27f, 0.3f, shellLight, shellLight, shellLight);
  builder.AddWall(Chamfered(half + 0.008f, half + 0.008f, kChamfer), inner, seamFrom, kSuitcaseRim, kSeam,
                  kLiningWall, Toward(kShell, engine::kWhite, 0.3f));
  // On both long sides, half of a grip and half of two brass clasps, reaching the rim: shut, the
  // lid's halves meet them across the seam whichever way it was turned over.
  for (const float side : {-1.0f, 1.0f}) {
    const auto along = [side](float near, float far) { return std::pair{std::min(side * near, side * far), std::max(side * near, side * far)}; };
    const auto [postNear, postFar] = along(half, half + 0.045f);
    for (const float x : {-0.15f, 0.11f}) {
      builder.AddBox({x, seamFrom - 0.05f, postNear}, {x + 0.04f, kSuitcaseRim, postFar}, kHandle);
    }
    const auto [gripNear, gripFar] = along(half + 0.045f, half + 0.085f);
    builder.AddBox({-0.15f, seamFrom - 0.03f, gripNear}, {0.15f, kSuitcaseRim, gripFar}, kHandle,
                   Toward(kHandle, engine::kWhite, 0.15f));
    const auto [claspNear, claspFar] = along(half + 0.008f, half + 0.022f);
    for (const float x : {-0.33f, 0.27f}) {
      builder.AddBox({x, seamFrom - 0.06f, claspNear}, {x + 0.06f, kSuitcaseRim, claspFar}, kBrass);
    }
  }
  return builder.Build("SuitcaseHalf");
}

std::shared_ptr<engine::Mesh> TileMesh() {
  constexpr Color kEdge{0.8f, 0.77f, 0.74f, 1.0f};
  constexpr Color kCell{0.99f, 0.98f, 0.95f, 1.0f};
  MeshBuilder builder;
  builder.AddExtrusion(Chamfered(0.485f, 0.485f, 0.07f), -0.03f, -0.012f, kEdge, kEdge);
  builder.AddExtrusion(Chamfered(0.455f, 0.455f, 0.05f), -0.03f, 0.0f, Toward(kEdge, kCell, 0.5f), kCell);
  return builder.Build("Tile");
}

std::shared_ptr<engine::Mesh> TagMesh() {
  constexpr Color kRed{0.95f, 0.24f, 0.34f, 1.0f};
  constexpr int kSpikes = 10;
  constexpr float kInner = 0.1f;
  constexpr float kOuter = 0.14f;
  constexpr float kThick = 0.04f;
  MeshBuilder builder;
  // A star-edged rosette, a white face and a red exclamation mark on it, read from above.
  const auto core = Round(kInner, kSpikes);
  const Color top = Toward(kRed, engine::kWhite, 0.2f);
  builder.AddExtrusion(core, 0.0f, kThick, kRed, top);
  const auto tips = Round(kOuter, kSpikes, 3.14159265f / kSpikes);
  for (std::size_t k = 0; k < core.size(); ++k) {
    builder.AddExtrusion({core[k], tips[k], core[(k + 1) % core.size()]}, 0.0f, kThick, kRed, top);
  }
  builder.AddExtrusion(Round(0.072f, 16), kThick, kThick + 0.01f, engine::kWhite, engine::kWhite);
  builder.AddBox({-0.012f, kThick + 0.01f, -0.008f}, {0.012f, kThick + 0.016f, 0.045f}, kRed);
  builder.AddBox({-0.012f, kThick + 0.01f, -0.04f}, {0.012f, kThick + 0.016f, -0.018f}, kRed);
  return builder.Build("Tag");
}

std::shared_ptr<engine::Mesh> CarMesh() {
  constexpr Color kPaint{0.99f, 0.76f, 0.22f, 1.0f};
  constexpr Color kRoof{0.98f, 0.97f, 0.93f, 1.0f};
  constexpr Color kTyre{0.2f, 0.2f, 0.24f, 1.0f};
  constexpr Color kHub{0.86f, 0.87f, 0.9f, 1.0f};
  constexpr Color kGlass{0.55f, 0.78f, 0.9f, 1.0f};
  constexpr Color kBed{0.74f, 0.53f, 0.36f, 1.0f};
  constexpr Color kBumper{0.5f, 0.52f, 0.58f, 1.0f};
  constexpr Color kLamp{1.0f, 0.98f, 0.8f, 1.0f};
  constexpr Color kTailLamp{0.95f, 0.25f, 0.25f, 1.0f};
  const Color paintLight = Toward(kPaint, engine::kWhite, 0.2f);
  const Color paintDark = Scaled(kPaint, 0.8f);
  MeshBuilder builder;
  // The chassis, its wooden load bed (0.5 high, centred on the origin, inside low sides), and ahead
  // of it along +z a round-shouldered cab and a short bonnet.
  builder.AddExtrusion(Chamfered(0.68f, 1.2f, 0.14f, {0.0f, 0.44f}), 0.28f, kCarBed, paintDark, kBed);
  for (const float side : {-1.0f, 1.0f}) {
    builder.AddBox({side > 0 ? 0.6f : -0.68f, kCarBed, -0.7f}, {side > 0 ? 0.68f : -0.6f, 0.72f, 0.62f}, kPaint,
                   paintLight);
  }
  builder.AddBox({-0.6f, kCarBed, -0.7f}, {0.6f, 0.7f, -0.62f}, kPaint, paintLight);
  builder.AddExtrusion(Chamfered(0.66f, 0.32f, 0.12f, {0.0f, 0.94f}), kCarBed, 1.2f, kPaint, kPaint);
  builder.AddExtrusion(Chamfered(0.6f, 0.28f, 0.12f, {0.0f, 0.94f}), 1.2f, 1.3f, kRoof, kRoof);
  builder.AddExtrusion(Chamfered(0.64f, 0.2f, 0.1f, {0.0f, 1.42f}), kCarBed, 0.78f, kPaint, paintLight);
  // Windows all round the cab, lamps, a grille and bumpers.
  builder.AddBox({-0.5f, 0.82f, 1.255f}, {0.5f, 1.14f, 1.265f}, kGlass);
  builder.AddBox({-0.48f, 0.84f, 0.615f}, {0.48f, 1.14f, 0.625f}, kGlass);
  for (const float side : {-1.0f, 1.0f}) {
    builder.AddBox({side > 0 ? 0.655f : -0.665f, 0.84f, 0.78f}, {side > 0 ? 0.665f : -0.655f, 1.12f, 1.12f}, kGlass);
    const float x = side * 0.44f;
    builder.AddBox({x - 0.1f, 0.6f, 1.61f}, {x + 0.1f, 0.72f, 1.625f}, kLamp);
    builder.AddBox({x - 0.08f, 0.56f, -0.715f}, {x + 0.08f, 0.66f, -0.7f}, kTailLamp);
    builder.AddBox({side > 0 ? 0.66f : -0.74f, 0.96f, 1.1f}, {side > 0 ? 0.74f : -0.66f, 1.04f, 1.16f}, paintDark);
  }
  builder.AddBox({-0.22f, 0.52f, 1.61f}, {0.22f, 0.7f, 1.62f}, kBumper);
  builder.AddBox({-0.66f, 0.24f, 1.6f}, {0.66f, 0.38f, 1.72f}, kBumper, Toward(kBumper, engine::kWhite, 0.2f));
  builder.AddBox({-0.66f, 0.24f, -0.82f}, {0.66f, 0.38f, -0.7f}, kBumper, Toward(kBumper, engine::kWhite, 0.2f));
  builder.AddPrismZ({0.4f, 0.3f, -0.84f}, 0.045f, 0.12f, 8, kBumper);
  // Chunky wheels with bright hubs.
  for (const float x : {-0.6f, 0.6f}) {
    for (const float z : {-0.36f, 1.2f}) {
      builder.AddPrismX({x, kWheelRadius, z}, kWheelRadius, 0.22f, 14, kTyre);
      builder.AddPrismX({x, kWheelRadius, z}, 0.11f, 0.24f, 8, kHub);
    }
  }
  return builder.Build("Car");
}

std::shared_ptr<engine::Mesh> StrapBuckleMesh(float strapHalfWidth, float strapThickness, float gap) {
  constexpr Color kBrass{0.99f, 0.8f, 0.32f, 1.0f};
  constexpr float kBar = 0.018f;       // the frame's bars, across
  constexpr float kHalfLength = 0.065f;
  constexpr float kRise = 0.012f;      // how far the frame stands off the strap
  const float near = -gap;
  const float far = -(gap + strapThickness + kRise);
  const float halfWidth = strapHalfWidth + kBar;
  const Color shine = Toward(kBrass, engine::kWhite, 0.3f);
  MeshBuilder builder;
  // Two bars across the strap, two along its edges, and the prong along the middle.
  for (const float x : {-kHalfLength, kHalfLength - kBar}) {
    builder.AddBox({x, far, -halfWidth}, {x + kBar, near, halfWidth}, kBrass, shine);
  }
  for (const float z : {-halfWidth, halfWidth - kBar}) {
    builder.AddBox({-kHalfLength, far, z}, {kHalfLength, near, z + kBar}, kBrass, shine);
  }
  builder.AddBox({-kHalfLength, far + 0.004f, -0.006f}, {0.02f, -(gap + strapThickness), 0.006f}, Scaled(kBrass, 0.9f));
  return builder.Build("StrapBuckle");
}

std::shared_ptr<engine::Mesh> FloorMesh() {
  MeshBuilder builder;
  builder.AddPolygon({{-40.0f, 0.0f, -40.0f}, {-40.0f, 0.0f, 40.0f}, {40.0f, 0.0f, 40.0f}, {40.0f, 0.0f, -40.0f}},
                     {0, 1, 0}, engine::kWhite);
  return builder.Build("Floor");
}

namespace {

struct ModelMaterials final : engine::EngineService {
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Model");
};

}  // namespace

std::shared_ptr<engine::Material> ModelMaterial() { return engine::Engine::Current().Service<ModelMaterials>().material; }

void AttachModel(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material) {
  object.AddComponent<engine::MeshFilter>(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>(std::move(material));
}

}  // namespace models
