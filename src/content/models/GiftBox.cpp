// The gift box of the gift popup: a pink box tied with a gold ribbon, and its lid with a bow.
#include "content/models/MeshBuilder.h"
#include "content/models/Models.h"

namespace models {

namespace {

using engine::Color;

constexpr Color kWrap{0.98f, 0.42f, 0.58f, 1.0f};
constexpr Color kWrapTop{1.0f, 0.56f, 0.68f, 1.0f};
constexpr Color kRibbon{1.0f, 0.78f, 0.22f, 1.0f};
constexpr Color kRibbonTop{1.0f, 0.88f, 0.45f, 1.0f};
constexpr float kRibbonHalf = 0.045f;  // half the ribbon's width

}  // namespace

std::shared_ptr<engine::Mesh> GiftBoxMesh() {
  const float half = kGiftBoxWidth / 2.0f;
  MeshBuilder builder;
  builder.AddBox({-half, 0.0f, -half}, {half, kGiftBoxHeight, half}, kWrap, kWrapTop);
  // The ribbon round the box both ways, standing a hair proud of the paper.
  const float proud = half + 0.006f;
  builder.AddBox({-kRibbonHalf, 0.0f, -proud}, {kRibbonHalf, kGiftBoxHeight + 0.004f, proud}, kRibbon, kRibbonTop);
  builder.AddBox({-proud, 0.0f, -kRibbonHalf}, {proud, kGiftBoxHeight + 0.004f, kRibbonHalf}, kRibbon, kRibbonTop);
  return builder.Build("GiftBox");
}

std::shared_ptr<engine::Mesh> GiftLidMesh() {
  const float half = kGiftBoxWidth / 2.0f + 0.03f;
  constexpr float kLidHeight = 0.1f;
  MeshBuilder builder;
  builder.AddBox({-half, 0.0f, -half}, {half, kLidHeight, half}, kWrap, kWrapTop);
  const float proud = half + 0.006f;
  builder.AddBox({-kRibbonHalf, 0.0f, -proud}, {kRibbonHalf, kLidHeight + 0.004f, proud}, kRibbon, kRibbonTop);
  builder.AddBox({-proud, 0.0f, -kRibbonHalf}, {proud, kLidHeight + 0.004f, kRibbonHalf}, kRibbon, kRibbonTop);
  // The bow: two loops leaning out either side of a knot.
  constexpr float kTop = kLidHeight + 0.004f;
  for (const float side : {-1.0f, 1.0f}) {
    builder.AddFrustum({side * 0.03f, kTop, 0.0f}, {side * 0.15f, kTop + 0.11f, 0.0f}, 0.035f, 0.06f, 6, kRibbon);
  }
  builder.AddBox({-0.04f, kTop, -0.04f}, {0.04f, kTop + 0.06f, 0.04f}, kRibbon, kRibbonTop);
  return builder.Build("GiftLid");
}

}  // namespace models
