// Garden and outdoor things: the lounge chair, the grill, the lawn mower, the ladder, the stroller
// and the exercise bike.
#include <cmath>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

// A sun lounger: a wooden frame on legs, a striped cushion, its back raised at the far end.
void LoungeChair(MeshBuilder& b, Color main) {
  Legs(b, 0.3f, 0.42f, 0.08f, 0.04f, kWalnut);
  for (const float x0 : {-0.3f, 0.26f}) b.AddBox({x0, 0.08f, -0.44f}, {x0 + 0.04f, 0.12f, 0.1f}, kWood);
  for (int stripe = 0; stripe < 6; ++stripe) {
    const float z = -0.43f + 0.09f * static_cast<float>(stripe);
    const Color color = stripe % 2 == 0 ? main : kLinen;
    b.AddBox({-0.26f, 0.1f, z}, {0.26f, 0.15f, z + 0.09f}, Shade(color, 0.9f), color);
  }
  const float tilt = TiltToReach(0.1f, 0.34f, 0.05f);
  for (int stripe = 0; stripe < 4; ++stripe) {
    const Color color = stripe % 2 == 0 ? main : kLinen;
    const float v = 0.085f * static_cast<float>(stripe);
    TiltedBoard(b, 0.1f, 0.11f, tilt, -0.26f, 0.26f, v, v + 0.085f, 0.0f, 0.05f, color);
  }
  b.AddCylinder({-0.04f, 0.15f, -0.3f}, {0.04f, 0.15f, -0.3f}, 0.03f, 6, kYellow);
  b.AddBox({-0.2f, 0.15f, -0.38f}, {0.2f, 0.16f, -0.34f}, kYellow);
}

// A kettle grill on three legs, its lid off: sausages and a corn cob on the grate over the
// embers.
void Grill(MeshBuilder& b, Color main) {
  for (int leg = 0; leg < 3; ++leg) {
    const float angle = 2.094395f * static_cast<float>(leg) + 1.5708f;
    const Vector3 out{std::cos(angle), 0.0f, std::sin(angle)};
    b.AddCylinder(out * 0.36f + Vector3(0.0f, 0.02f, 0.0f), out * 0.18f + Vector3(0.0f, 0.14f, 0.0f), 0.02f, 5, kIron);
    b.AddCylinder(out * 0.36f, out * 0.36f + Vector3(0.0f, 0.02f, 0.0f), 0.035f, 6, kInk);
  }
  b.AddFrustum({0.0f, 0.08f, 0.0f}, {0.0f, 0.23f, 0.0f}, 0.18f, 0.4f, 14, main);
  b.AddCylinder({0.0f, 0.23f, 0.0f}, {0.0f, 0.24f, 0.0f}, 0.36f, 14, {1.0f, 0.45f, 0.15f, 1.0f});
  for (int bar = 0; bar < 5; ++bar) {
    const float z = -0.24f + 0.12f * static_cast<float>(bar);
    const float half = std::sqrt(0.36f * 0.36f - z * z);
    b.AddBox({-half, 0.24f, z - 0.008f}, {half, 0.25f, z + 0.008f}, kSteel);
  }
  const Color sausage{0.74f, 0.36f, 0.24f, 1.0f};
  for (const float z : {-0.14f, 0.0f, 0.14f})
    b.AddCylinder({-0.24f, 0.275f, z}, {0.02f, 0.275f, z}, 0.025f, 6, sausage);
  b.AddCylinder({0.12f, 0.275f, -0.16f}, {0.12f, 0.275f, 0.16f}, 0.025f, 6, kYellow);
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({side * 0.4f - 0.04f, 0.2f, -0.05f}, {side * 0.4f + 0.04f, 0.22f, 0.05f}, kInk);
}

// A push mower: a green deck over four wheels, the engine on top and the handle rising behind.
void LawnMower(MeshBuilder& b, Color main) {
  for (const float x : {-0.31f, 0.26f}) {
    for (const float z : {-0.3f, 0.14f}) b.AddCylinder({x, 0.085f, z}, {x + 0.05f, 0.085f, z}, 0.085f, 10, kInk);
  }
  b.AddRoundedSlab({-0.26f, 0.05f, -0.38f}, {0.26f, 0.15f, 0.22f}, 0.1f, 3, Shade(main, 0.8f), main);
  b.AddCylinder({0.0f, 0.15f, -0.08f}, {0.0f, 0.2f, -0.08f}, 0.15f, 12, kIron);
  b.AddCylinder({0.0f, 0.2f, -0.08f}, {0.0f, 0.24f, -0.08f}, 0.1f, 10, kYellow);
  b.AddBox({-0.2f, 0.08f, 0.22f}, {0.2f, 0.2f, 0.36f}, kIron, Shade(main, 0.7f));
  for (const float side : {-1.0f, 1.0f})
    b.AddCylinder({side * 0.22f, 0.13f, 0.2f}, {side * 0.22f, kTop - 0.015f, 0.43f}, 0.015f, 6, kIron);
  b.AddCylinder({-0.24f, kTop - 0.015f, 0.43f}, {0.24f, kTop - 0.015f, 0.43f}, 0.015f, 6, kInk);
}

// A step ladder folded flat: the climbing side with its steps above the back legs, a tray at the
// top.
void Ladder(MeshBuilder& b, Color main) {
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * 0.27f - 0.03f, 0.0f, -0.43f}, {side * 0.27f + 0.03f, 0.06f, 0.3f}, kSteel);
    b.AddBox({side * 0.33f - 0.035f, 0.1f, -0.44f}, {side * 0.33f + 0.035f, 0.2f, 0.36f}, Shade(main, 0.85f), main);
    b.AddBox({side * 0.3f - 0.03f, 0.06f, 0.22f}, {side * 0.3f + 0.03f, 0.1f, 0.28f}, kIron);
    b.AddBox({side * 0.33f - 0.04f, 0.1f, -0.45f}, {side * 0.33f + 0.04f, 0.2f, -0.42f}, kInk);
  }
  for (int rung = 0; rung < 3; ++rung) {
    const float z = -0.3f + 0.15f * static_cast<float>(rung);
    b.AddBox({-0.24f, 0.0f, z}, {0.24f, 0.04f, z + 0.03f}, Shade(kSteel, 0.85f));
  }
  for (int step = 0; step < 4; ++step) {
    const float z = -0.36f + 0.16f * static_cast<float>(step);
    b.AddBox({-0.3f, 0.16f, z}, {0.3f, 0.2f, z + 0.08f}, kSteel, Pale(kSteel, 0.3f));
  }
  b.AddBox({-0.37f, 0.1f, 0.3f}, {0.37f, kTop, 0.44f}, Shade(kRed, 0.85f), kRed);
}

// A pram: a deep navy carrycot on a chrome frame and four wheels, its hood up at the handle end.
void Stroller(MeshBuilder& b, Color main) {
  for (const float x : {-0.31f, 0.26f}) {
    for (const float z : {-0.3f, 0.26f}) b.AddCylinder({x, 0.09f, z}, {x + 0.05f, 0.09f, z}, 0.09f, 10, kInk);
  }
  for (const float side : {-1.0f, 1.0f}) {
    b.AddCylinder({side * 0.24f, 0.09f, -0.3f}, {side * 0.24f, 0.09f, 0.26f}, 0.012f, 5, kChrome);
    b.AddCylinder({side * 0.22f, 0.12f, 0.2f}, {side * 0.22f, kTop - 0.02f, 0.42f}, 0.012f, 5, kChrome);
  }
  b.AddRoundedSlab({-0.24f, 0.1f, -0.34f}, {0.24f, 0.22f, 0.26f}, 0.1f, 3, main, kLinen);
  b.AddRoundedSlab({-0.2f, 0.22f, -0.3f}, {0.2f, 0.225f, -0.02f}, 0.06f, 2, Pale(main, 0.5f), Pale(main, 0.5f));
  std::vector<Vector3> hood;
  for (int step = 0; step <= 6; ++step) {
    const float angle = 3.14159265f * static_cast<float>(step) / 6.0f;
    hood.push_back({-0.245f, 0.21f + 0.085f * std::sin(angle), 0.1f + 0.16f * std::cos(angle)});
  }
  b.AddPrism(hood, {0.49f, 0.0f, 0.0f}, Shade(main, 0.8f), Shade(main, 0.7f));
  b.AddCylinder({-0.26f, kTop - 0.02f, 0.42f}, {0.26f, kTop - 0.02f, 0.42f}, 0.02f, 6, kInk);
}

// An exercise bike lying on its side, its top toward +x and its front toward the camera: the
// flywheel, the frame up to the saddle and to the handlebars, the pedal, and the foot bars of its
// base standing up.
void ExerciseBike(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.1f, -0.42f}, {-0.33f, 0.16f, 0.42f}, kIron);
  for (const float z : {-0.38f, 0.38f})
    b.AddRoundedSlab({-0.42f, 0.0f, z - 0.04f}, {-0.31f, kTop, z + 0.04f}, 0.03f, 1, kIron, kInk);
  b.AddCylinder({-0.12f, 0.06f, -0.18f}, {-0.12f, 0.16f, -0.18f}, 0.22f, 16, main);
  b.AddCylinder({-0.12f, 0.16f, -0.18f}, {-0.12f, 0.18f, -0.18f}, 0.15f, 14, kIron);
  b.AddCylinder({-0.12f, 0.18f, -0.18f}, {-0.12f, 0.2f, -0.18f}, 0.05f, 8, kChrome);
  const float tube = 0.04f;
  b.AddCylinder({-0.34f, 0.13f, 0.1f}, {0.3f, 0.13f, 0.2f}, tube, 6, main);
  b.AddCylinder({-0.12f, 0.13f, -0.18f}, {0.3f, 0.13f, -0.3f}, tube, 6, main);
  b.AddRoundedSlab({0.28f, 0.07f, 0.08f}, {0.4f, 0.2f, 0.34f}, 0.05f, 2, kInk, kIron);
  b.AddCylinder({0.32f, 0.02f, -0.32f}, {0.32f, 0.26f, -0.32f}, 0.025f, 6, kInk);
  b.AddBox({0.26f, 0.09f, -0.42f}, {0.36f, 0.17f, -0.34f}, kInk, kWater);
  b.AddCylinder({0.05f, 0.14f, 0.02f}, {0.05f, 0.2f, 0.02f}, 0.06f, 10, kChrome);
  b.AddBox({0.04f, 0.2f, -0.02f}, {0.18f, 0.22f, 0.06f}, kIron);
  b.AddBox({0.14f, 0.22f, -0.04f}, {0.2f, 0.27f, 0.08f}, kInk);
}

}  // namespace models::furniture
