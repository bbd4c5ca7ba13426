// Kitchen and dining furniture: the dining table, the cupboard, the fridge, the microwave, the gas
// stove and the coffee machine.
#include <algorithm>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

// A table laid for two with a chair pulled up on each long side.
void DiningTable(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.17f, -0.22f}, {0.4f, 0.2f, 0.22f}, Shade(main, 0.85f), main);
  Legs(b, 0.37f, 0.19f, 0.17f, 0.04f, Shade(main, 0.75f));
  b.AddBox({-0.4f, 0.2f, -0.06f}, {0.4f, 0.205f, 0.06f}, kCream);
  for (const float side : {-1.0f, 1.0f}) {
    b.AddCylinder({0.0f, 0.2f, side * 0.14f}, {0.0f, 0.21f, side * 0.14f}, 0.06f, 10, kLinen);
    b.AddCylinder({0.0f, 0.21f, side * 0.14f}, {0.0f, 0.215f, side * 0.14f}, 0.035f, 8, kRed);
    // The chair: seat, legs and a back on its outer side.
    const float z0 = side * 0.25f;
    const float z1 = side * 0.43f;
    const Vector3 seatMin{-0.15f, 0.1f, std::min(z0, z1)};
    const Vector3 seatMax{0.15f, 0.13f, std::max(z0, z1)};
    b.AddBox(seatMin, seatMax, kWood, kOak);
    for (const float x : {-0.14f, 0.11f}) {
      for (const float z : {seatMin.z + 0.005f, seatMax.z - 0.035f})
        b.AddBox({x, 0.0f, z}, {x + 0.03f, 0.1f, z + 0.03f}, kWalnut);
    }
    const float back = side * 0.43f;
    b.AddBox({-0.15f, 0.13f, std::min(back, back - side * 0.03f)}, {0.15f, kTop, std::max(back, back - side * 0.03f)},
             kWood, kOak);
  }
}

// Lying on its back: a kitchen cupboard with two glass doors, plates and cups behind them.
void Cupboard(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.03f, -0.43f}, {0.4f, 0.25f, 0.43f}, Shade(main, 0.85f), main);
  b.AddBox({-0.36f, 0.015f, -0.39f}, {0.36f, 0.03f, 0.39f}, kOak);
  b.AddBox({-0.4f, 0.0f, -0.43f}, {0.4f, 0.03f, -0.37f}, kWood);
  for (const float side : {-1.0f, 1.0f}) {
    const float x0 = side < 0 ? -0.36f : 0.02f;
    b.AddBox({x0, 0.25f, -0.39f}, {x0 + 0.34f, 0.26f, 0.39f}, Pale(kGlass, 0.2f));
    for (int row = 0; row < 3; ++row) {
      const float z = -0.26f + 0.26f * static_cast<float>(row);
      b.AddCylinder({x0 + 0.17f, 0.26f, z}, {x0 + 0.17f, 0.265f, z}, 0.1f, 10, kLinen);
    }
    b.AddBox({x0, 0.26f, -0.39f}, {x0 + 0.34f, kTop, -0.35f}, main);
    b.AddBox({x0, 0.26f, 0.35f}, {x0 + 0.34f, kTop, 0.39f}, main);
    b.AddBox({x0, 0.26f, -0.13f - 0.015f}, {x0 + 0.34f, 0.28f, -0.13f + 0.015f}, main);
    b.AddBox({x0, 0.26f, 0.13f - 0.015f}, {x0 + 0.34f, 0.28f, 0.13f + 0.015f}, main);
    b.AddBox({x0, 0.26f, -0.39f}, {x0 + 0.03f, kTop, 0.39f}, main);
    b.AddBox({x0 + 0.31f, 0.26f, -0.39f}, {x0 + 0.34f, kTop, 0.39f}, main);
  }
  b.AddBox({-0.035f, 0.28f, -0.05f}, {-0.02f, kTop, 0.05f}, kGold);
  b.AddBox({0.02f, 0.28f, -0.05f}, {0.035f, kTop, 0.05f}, kGold);
}

// Lying on its back: a rounded fridge with a freezer door at the far end, chrome handles, and
// the cooling grid on its back.
void Fridge(MeshBuilder& b, Color main) {
  b.AddRoundedSlab({-0.36f, 0.02f, -0.44f}, {0.36f, 0.25f, 0.44f}, 0.08f, 3, Shade(main, 0.85f), main);
  b.AddRoundedSlab({-0.34f, 0.25f, -0.42f}, {0.34f, 0.27f, 0.14f}, 0.06f, 2, Pale(main, 0.2f), Pale(main, 0.2f));
  b.AddRoundedSlab({-0.34f, 0.25f, 0.17f}, {0.34f, 0.27f, 0.42f}, 0.06f, 2, Pale(main, 0.2f), Pale(main, 0.2f));
  b.AddBox({0.24f, 0.27f, -0.3f}, {0.28f, kTop, 0.02f}, kChrome);
  b.AddBox({0.24f, 0.27f, 0.22f}, {0.28f, kTop, 0.34f}, kChrome);
  for (int bar = 0; bar < 5; ++bar) {
    const float x = -0.24f + 0.12f * static_cast<float>(bar);
    b.AddBox({x - 0.01f, 0.0f, -0.32f}, {x + 0.01f, 0.02f, 0.32f}, kIron);
  }
}

// Lying on its back: a dark window in the door, a handle, and a panel of buttons and a dial.
void Microwave(MeshBuilder& b, Color main) {
  b.AddRoundedSlab({-0.43f, 0.02f, -0.32f}, {0.43f, 0.26f, 0.32f}, 0.04f, 2, Shade(main, 0.85f), main);
  b.AddBox({-0.38f, 0.26f, -0.26f}, {0.14f, 0.275f, 0.26f}, kInk);
  b.AddBox({-0.3f, 0.275f, 0.04f}, {-0.1f, 0.28f, 0.18f}, kIron);
  b.AddBox({0.16f, 0.26f, -0.24f}, {0.19f, kTop, 0.24f}, kChrome);
  b.AddBox({0.24f, 0.26f, 0.12f}, {0.38f, 0.275f, 0.24f}, {0.3f, 0.85f, 0.55f, 1.0f});
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      const float x = 0.25f + 0.07f * static_cast<float>(column);
      const float z = 0.0f + 0.07f * static_cast<float>(row);
      b.AddBox({x, 0.26f, z}, {x + 0.05f, 0.275f, z + 0.05f}, kLinen);
    }
  }
  b.AddCylinder({0.31f, 0.26f, -0.14f}, {0.31f, 0.285f, -0.14f}, 0.06f, 10, kIron);
  for (const float x : {-0.38f, 0.38f}) {
    for (const float z : {-0.26f, 0.26f}) b.AddCylinder({x, 0.0f, z}, {x, 0.02f, z}, 0.03f, 6, kInk);
  }
}

// A cooker standing on the floor: four burners with blue flames on a black top, a back panel of
// knobs, and an oven door with a window on its front.
void GasStove(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.0f, -0.38f}, {0.4f, 0.22f, 0.38f}, main);
  b.AddBox({-0.41f, 0.22f, -0.39f}, {0.41f, 0.24f, 0.39f}, kInk);
  b.AddBox({-0.41f, 0.22f, 0.3f}, {0.41f, kTop, 0.39f}, Shade(main, 0.85f), main);
  for (int knob = 0; knob < 4; ++knob) {
    const float x = -0.27f + 0.18f * static_cast<float>(knob);
    b.AddCylinder({x, 0.26f, 0.3f}, {x, 0.26f, 0.27f}, 0.03f, 8, kChrome);
  }
  const Color flame{0.35f, 0.6f, 1.0f, 1.0f};
  for (const float x : {-0.2f, 0.2f}) {
    for (const float z : {-0.18f, 0.12f}) {
      b.AddCylinder({x, 0.24f, z}, {x, 0.25f, z}, 0.13f, 10, kIron);
      b.AddCylinder({x, 0.25f, z}, {x, 0.26f, z}, 0.08f, 8, flame);
    }
  }
  b.AddBox({-0.3f, 0.04f, -0.395f}, {0.3f, 0.16f, -0.38f}, kInk);
  b.AddBox({-0.3f, 0.175f, -0.42f}, {0.3f, 0.195f, -0.39f}, kChrome);
}

// An espresso machine: a body with cups warming on its chrome top, the group head and
// portafilter handle held out toward the front, and a cup on the drip tray under them.
void CoffeeMachine(MeshBuilder& b, Color main) {
  b.AddBox({-0.3f, 0.03f, -0.08f}, {0.3f, 0.25f, 0.38f}, Shade(main, 0.9f), main);
  for (const float x : {-0.26f, 0.26f}) b.AddCylinder({x, 0.0f, 0.3f}, {x, 0.03f, 0.3f}, 0.04f, 8, kInk);
  b.AddBox({-0.3f, 0.0f, -0.08f}, {0.3f, 0.03f, 0.02f}, Shade(main, 0.8f));
  b.AddBox({-0.26f, 0.25f, -0.04f}, {0.26f, 0.26f, 0.34f}, kChrome);
  for (const float x : {-0.14f, 0.0f, 0.14f})
    b.AddFrustum({x, 0.26f, 0.2f}, {x, kTop, 0.2f}, 0.045f, 0.055f, 8, kLinen);
  b.AddFrustum({-0.07f, 0.26f, 0.05f}, {-0.07f, kTop, 0.05f}, 0.045f, 0.055f, 8, kRed);
  b.AddBox({-0.3f, 0.0f, -0.38f}, {0.3f, 0.04f, -0.08f}, Shade(main, 0.8f));
  b.AddBox({-0.26f, 0.04f, -0.35f}, {0.26f, 0.05f, -0.1f}, kChrome);
  b.AddBox({-0.1f, 0.18f, -0.2f}, {0.1f, 0.24f, -0.08f}, kChrome);
  b.AddCylinder({0.0f, 0.15f, -0.14f}, {0.0f, 0.18f, -0.14f}, 0.07f, 10, kSteel);
  b.AddBox({-0.025f, 0.15f, -0.44f}, {0.025f, 0.18f, -0.2f}, kInk);
  b.AddFrustum({0.0f, 0.05f, -0.27f}, {0.0f, 0.13f, -0.27f}, 0.05f, 0.065f, 10, kLinen);
  b.AddCylinder({0.0f, 0.13f, -0.27f}, {0.0f, 0.131f, -0.27f}, 0.055f, 10, kWalnut);
  b.AddBox({0.2f, 0.12f, -0.09f}, {0.26f, 0.24f, -0.08f}, Shade(kRed, 1.05f));
  b.AddCylinder({-0.2f, 0.2f, -0.08f}, {-0.2f, 0.2f, -0.1f}, 0.04f, 10, kLinen);
}

}  // namespace models::furniture
