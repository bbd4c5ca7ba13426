// Bedroom furniture: the beds, the crib, the wardrobe, the dresser and the standing mirror.
#include <algorithm>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

namespace {

// A bed `half` wide each side of x = 0: a wooden frame on short legs, a mattress under a blanket
// in `blanket` turned down at the head, a headboard at the far end and a low footboard.
void Bed(MeshBuilder& b, float half, Color blanket, Color wood, int pillows) {
  Legs(b, half, 0.44f, 0.05f, 0.06f, Shade(wood, 0.8f));
  b.AddBox({-half, 0.04f, -0.44f}, {half, 0.13f, 0.38f}, wood);
  b.AddBox({-half + 0.02f, 0.13f, -0.41f}, {half - 0.02f, 0.19f, 0.37f}, kLinen);
  b.AddBox({-half - 0.005f, 0.11f, -0.42f}, {half + 0.005f, 0.205f, 0.1f}, Shade(blanket, 0.9f), blanket);
  b.AddBox({-half - 0.005f, 0.12f, 0.1f}, {half + 0.005f, 0.215f, 0.16f}, Pale(blanket, 0.55f));
  const float width = (2.0f * half - 0.08f) / static_cast<float>(pillows);
  for (int pillow = 0; pillow < pillows; ++pillow) {
    const float x0 = -half + 0.04f + width * static_cast<float>(pillow);
    b.AddRoundedSlab({x0 + 0.015f, 0.19f, 0.2f}, {x0 + width - 0.015f, 0.25f, 0.35f}, 0.04f, 2, kCream, kLinen);
  }
  b.AddBox({-half - 0.01f, 0.04f, 0.38f}, {half + 0.01f, kTop - 0.02f, 0.44f}, Shade(wood, 0.85f), wood);
  b.AddCylinder({-half - 0.01f, kTop - 0.025f, 0.41f}, {half + 0.01f, kTop - 0.025f, 0.41f}, 0.025f, 6,
                Pale(wood, 0.15f));
  b.AddBox({-half - 0.01f, 0.04f, -0.45f}, {half + 0.01f, 0.18f, -0.41f}, Shade(wood, 0.85f), wood);
}

}  // namespace

void DoubleBed(MeshBuilder& b, Color main) { Bed(b, 0.43f, main, kWalnut, 2); }

void SingleBed(MeshBuilder& b, Color main) { Bed(b, 0.27f, main, kOak, 1); }

void Crib(MeshBuilder& b, Color main) {
  constexpr float kX = 0.4f;
  constexpr float kZ = 0.3f;
  constexpr float kPost = 0.05f;
  const Color post = Shade(main, 0.9f);
  b.AddBox({-kX, 0.04f, -kZ}, {kX, 0.09f, kZ}, Shade(main, 0.8f));
  b.AddBox({-kX + 0.03f, 0.09f, -kZ + 0.03f}, {kX - 0.03f, 0.14f, kZ - 0.03f}, Pale(kGlass, 0.3f));
  b.AddRoundedSlab({-0.3f, 0.14f, 0.06f}, {-0.08f, 0.18f, 0.24f}, 0.04f, 2, kLinen, kLinen);
  b.AddRoundedSlab({0.0f, 0.14f, -0.24f}, {0.32f, 0.17f, 0.06f}, 0.04f, 2, Pale(kRed, 0.5f), Pale(kRed, 0.6f));
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      const float x = sx * (kX - kPost / 2.0f);
      const float z = sz * (kZ - kPost / 2.0f);
      b.AddBox({x - kPost / 2.0f, 0.0f, z - kPost / 2.0f}, {x + kPost / 2.0f, kTop, z + kPost / 2.0f}, post, main);
    }
  }
  // Top rails all round, and the slats between them and the base on every side.
  for (const float sz : {-1.0f, 1.0f}) {
    b.AddBox({-kX, 0.25f, sz * kZ - 0.02f}, {kX, 0.28f, sz * kZ + 0.02f}, main);
    for (int slat = 1; slat < 8; ++slat) {
      const float x = -kX + 2.0f * kX * static_cast<float>(slat) / 8.0f;
      b.AddBox({x - 0.012f, 0.09f, sz * kZ - 0.012f}, {x + 0.012f, 0.25f, sz * kZ + 0.012f}, kLinen);
    }
  }
  for (const float sx : {-1.0f, 1.0f}) {
    b.AddBox({sx * kX - 0.02f, 0.25f, -kZ}, {sx * kX + 0.02f, 0.28f, kZ}, main);
    for (int slat = 1; slat < 5; ++slat) {
      const float z = -kZ + 2.0f * kZ * static_cast<float>(slat) / 5.0f;
      b.AddBox({sx * kX - 0.012f, 0.09f, z - 0.012f}, {sx * kX + 0.012f, 0.25f, z + 0.012f}, kLinen);
    }
  }
}

// Lying on its back: two long doors with their handles face up, the cornice at the far end.
void Wardrobe(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.02f, -0.41f}, {0.4f, 0.25f, 0.4f}, Shade(main, 0.85f), main);
  b.AddBox({-0.42f, 0.0f, 0.4f}, {0.42f, 0.27f, 0.45f}, Shade(main, 0.7f), Shade(main, 0.8f));
  b.AddBox({-0.41f, 0.0f, -0.45f}, {0.41f, 0.26f, -0.41f}, Shade(main, 0.7f), Shade(main, 0.8f));
  for (const float side : {-1.0f, 1.0f}) {
    const float inner = side * 0.015f;
    const float outer = side * 0.37f;
    b.AddBox({std::min(inner, outer), 0.25f, -0.38f}, {std::max(inner, outer), 0.27f, 0.37f}, Pale(main, 0.25f));
    b.AddBox({std::min(inner, outer) + 0.04f, 0.27f, 0.12f}, {std::max(inner, outer) - 0.04f, 0.275f, 0.32f},
             Pale(main, 0.45f));
    b.AddBox({std::min(inner, outer) + 0.04f, 0.27f, -0.33f}, {std::max(inner, outer) - 0.04f, 0.275f, 0.07f},
             Pale(main, 0.45f));
    b.AddBox({side * 0.04f - 0.015f, 0.27f, -0.08f}, {side * 0.04f + 0.015f, kTop, 0.08f}, kGold);
  }
  Legs(b, 0.38f, 0.38f, 0.02f, 0.06f, kWalnut);
}

// Lying on its back: a chest of three rows of drawers with round knobs, on four feet.
void Dresser(MeshBuilder& b, Color main) {
  b.AddBox({-0.42f, 0.03f, -0.36f}, {0.42f, 0.25f, 0.36f}, Shade(main, 0.85f), kOak);
  b.AddBox({-0.43f, 0.0f, 0.36f}, {0.43f, 0.26f, 0.42f}, kWood);
  Legs(b, 0.4f, 0.34f, 0.03f, 0.06f, kWalnut);
  for (int row = 0; row < 3; ++row) {
    const float z0 = -0.34f + 0.233f * static_cast<float>(row);
    for (const float side : {-1.0f, 1.0f}) {
      const float x0 = side < 0 ? -0.4f : 0.01f;
      b.AddBox({x0, 0.25f, z0}, {x0 + 0.39f, 0.27f, z0 + 0.21f}, main);
      b.AddCylinder({x0 + 0.195f, 0.27f, z0 + 0.105f}, {x0 + 0.195f, kTop, z0 + 0.105f}, 0.03f, 6, kGold);
    }
  }
}

// A cheval mirror tipped back on its stand: a gold frame round silver glass with a gleam across
// it, between two posts on feet.
void Mirror(MeshBuilder& b, Color main) {
  constexpr float kTilt = 12.0f;
  TiltedBoard(b, 0.03f, -0.4f, kTilt, -0.27f, 0.27f, 0.0f, 0.84f, 0.0f, 0.06f, main);
  TiltedBoard(b, 0.03f, -0.4f, kTilt, -0.22f, 0.22f, 0.05f, 0.79f, 0.06f, 0.07f, Pale(kGlass, 0.35f));
  TiltedBoard(b, 0.03f, -0.4f, kTilt, -0.16f, -0.08f, 0.15f, 0.7f, 0.07f, 0.075f, kLinen);
  TiltedBoard(b, 0.03f, -0.4f, kTilt, -0.04f, 0.0f, 0.3f, 0.6f, 0.07f, 0.075f, kLinen);
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * 0.32f - 0.03f, 0.0f, -0.42f}, {side * 0.32f + 0.03f, 0.04f, 0.42f}, kWalnut);
    b.AddBox({side * 0.32f - 0.025f, 0.04f, -0.06f}, {side * 0.32f + 0.025f, kTop, -0.01f}, kWood);
    b.AddCylinder({side * 0.27f, 0.17f, -0.035f}, {side * 0.295f, 0.17f, -0.035f}, 0.02f, 6, kGold);
  }
}

}  // namespace models::furniture
