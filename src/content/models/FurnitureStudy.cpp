// Study and storage things: the desk, the shoe cabinet, the copier, the parcel, the storage box
// and the safe.
#include <cmath>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

// A desk with a drawer pedestal, a monitor facing the front, a keyboard and a lamp.
void Desk(MeshBuilder& b, Color main) {
  b.AddBox({-0.44f, 0.17f, -0.3f}, {0.44f, 0.2f, 0.3f}, Shade(kOak, 0.85f), kOak);
  b.AddBox({0.16f, 0.0f, -0.28f}, {0.42f, 0.17f, 0.28f}, main);
  for (int drawer = 0; drawer < 2; ++drawer) {
    const float y = 0.02f + 0.075f * static_cast<float>(drawer);
    b.AddBox({0.18f, y, -0.29f}, {0.4f, y + 0.065f, -0.28f}, Pale(main, 0.25f));
    b.AddBox({0.26f, y + 0.025f, -0.3f}, {0.32f, y + 0.04f, -0.29f}, kGold);
  }
  b.AddBox({-0.42f, 0.0f, -0.28f}, {-0.38f, 0.17f, -0.24f}, kWalnut);
  b.AddBox({-0.42f, 0.0f, 0.24f}, {-0.38f, 0.17f, 0.28f}, kWalnut);
  b.AddBox({-0.2f, 0.2f, 0.08f}, {0.06f, 0.21f, 0.18f}, kIron);
  b.AddBox({-0.09f, 0.21f, 0.13f}, {-0.05f, 0.23f, 0.15f}, kIron);
  b.AddBox({-0.26f, 0.22f, 0.1f}, {0.12f, kTop, 0.13f}, kInk);
  b.AddBox({-0.24f, 0.23f, 0.098f}, {0.1f, 0.29f, 0.1f}, kWater);
  b.AddBox({-0.22f, 0.2f, -0.2f}, {0.08f, 0.21f, -0.08f}, kLinen);
  b.AddCylinder({0.3f, 0.2f, 0.16f}, {0.3f, 0.21f, 0.16f}, 0.05f, 8, kInk);
  b.AddCylinder({0.3f, 0.21f, 0.16f}, {0.3f, 0.25f, 0.16f}, 0.012f, 6, kInk);
  b.AddFrustum({0.3f, 0.25f, 0.16f}, {0.3f, kTop, 0.16f}, 0.03f, 0.08f, 8, kYellow);
}

// An open shoe rack, two tiers of shoes seen from above and through its open front.
void ShoeCabinet(MeshBuilder& b, Color main) {
  const Color board = Shade(main, 0.85f);
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({side * 0.42f - 0.03f, 0.0f, -0.26f}, {side * 0.42f + 0.03f, kTop, 0.26f}, board, main);
  b.AddBox({-0.39f, 0.0f, -0.26f}, {0.39f, 0.03f, 0.26f}, board, main);
  b.AddBox({-0.39f, 0.12f, -0.26f}, {0.39f, 0.15f, 0.26f}, board, main);
  b.AddBox({-0.39f, 0.03f, 0.23f}, {0.39f, 0.12f, 0.26f}, board);
  b.AddBox({-0.39f, 0.15f, 0.23f}, {0.39f, 0.27f, 0.26f}, board);
  const Color shoes[] = {kRed, kLinen, kYellow, kWater};
  for (int tier = 0; tier < 2; ++tier) {
    const float y = tier == 0 ? 0.03f : 0.15f;
    for (int pair = 0; pair < 2; ++pair) {
      const Color shoe = shoes[tier * 2 + pair];
      const float x0 = -0.33f + 0.36f * static_cast<float>(pair);
      for (const float dx : {0.0f, 0.14f}) {
        b.AddRoundedSlab({x0 + dx, y, -0.2f}, {x0 + dx + 0.12f, y + 0.04f, 0.18f}, 0.05f, 1, Shade(shoe, 0.85f), shoe);
        b.AddBox({x0 + dx + 0.01f, y + 0.04f, 0.04f}, {x0 + dx + 0.11f, y + 0.09f, 0.17f}, Shade(shoe, 0.85f),
                 Shade(shoe, 0.6f));
      }
    }
  }
}

// An office copier: a paper drawer front, the scanner lid, a slanted panel of buttons at the
// front and a tray of printed sheets at the side.
void Copier(MeshBuilder& b, Color main) {
  b.AddBox({-0.34f, 0.0f, -0.34f}, {0.34f, 0.22f, 0.36f}, Shade(main, 0.9f), main);
  for (int drawer = 0; drawer < 2; ++drawer) {
    const float y = 0.02f + 0.08f * static_cast<float>(drawer);
    b.AddBox({-0.3f, y, -0.35f}, {0.3f, y + 0.06f, -0.34f}, Pale(main, 0.3f));
    b.AddBox({-0.08f, y + 0.04f, -0.36f}, {0.08f, y + 0.05f, -0.35f}, kIron);
  }
  b.AddBox({-0.34f, 0.22f, -0.16f}, {0.34f, 0.26f, 0.36f}, Pale(main, 0.4f));
  b.AddBox({-0.3f, 0.26f, -0.1f}, {0.3f, 0.27f, 0.3f}, Pale(main, 0.5f));
  b.AddWedgeX({-0.34f, 0.22f, -0.34f}, {0.34f, 0.22f, -0.16f}, 0.24f, kTop, Shade(main, 0.7f));
  b.AddBox({-0.28f, 0.26f, -0.27f}, {-0.06f, 0.28f, -0.21f}, {0.3f, 0.7f, 0.95f, 1.0f});
  for (int button = 0; button < 3; ++button) {
    const float x = 0.04f + 0.08f * static_cast<float>(button);
    b.AddCylinder({x, 0.265f, -0.24f}, {x, 0.285f, -0.24f}, 0.025f, 6, button == 2 ? kLeaf : kLinen);
  }
  b.AddBox({-0.45f, 0.12f, -0.2f}, {-0.34f, 0.14f, 0.2f}, kIron);
  b.AddBox({-0.44f, 0.14f, -0.16f}, {-0.35f, 0.17f, 0.16f}, kLinen);
}

// A cardboard box taped shut across its top and bottom, with an address label on top.
void Parcel(MeshBuilder& b, Color main) {
  const Color tape{0.72f, 0.52f, 0.32f, 1.0f};
  b.AddBox({-0.38f, 0.005f, -0.36f}, {0.38f, 0.295f, 0.36f}, Shade(main, 0.9f), main);
  b.AddBox({-0.385f, 0.0f, -0.07f}, {0.385f, 0.005f, 0.07f}, tape);
  b.AddBox({-0.385f, 0.295f, -0.07f}, {0.385f, kTop, 0.07f}, tape);
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({side * 0.38f - 0.005f, 0.005f, -0.07f}, {side * 0.38f + 0.005f, 0.295f, 0.07f}, tape);
  b.AddBox({0.08f, 0.295f, 0.12f}, {0.32f, 0.298f, 0.3f}, kLinen);
  for (int bar = 0; bar < 6; ++bar) {
    const float x = 0.11f + 0.032f * static_cast<float>(bar);
    b.AddBox({x, 0.298f, 0.15f}, {x + 0.016f, kTop, 0.22f}, kInk);
  }
  b.AddBox({-0.3f, 0.295f, -0.3f}, {-0.12f, kTop, -0.12f}, kRed);
  b.AddBox({-0.25f, 0.295f, -0.31f}, {-0.17f, kTop, -0.11f}, kRed);
}

// A plastic tote, wider at its top, with a ridged lid and a clip at each end.
void StorageBox(MeshBuilder& b, Color main) {
  const Vector3 diagonal{1.0f, 0.0f, 1.0f};
  b.AddFrustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.23f, 0.0f}, 0.48f, 0.56f, 4, Pale(main, 0.35f), diagonal);
  b.AddRoundedSlab({-0.43f, 0.23f, -0.43f}, {0.43f, 0.27f, 0.43f}, 0.05f, 2, main, main);
  for (const float z : {-0.2f, 0.0f, 0.2f})
    b.AddBox({-0.3f, 0.27f, z - 0.05f}, {0.3f, kTop, z + 0.05f}, Pale(main, 0.15f));
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({side * 0.44f - 0.01f, 0.15f, -0.1f}, {side * 0.44f + 0.01f, 0.27f, 0.1f}, Shade(main, 0.7f));
}

// Lying on its back: a steel safe with its door face up, a combination dial and a three-spoked
// handle, and the hinges along one side.
void Safe(MeshBuilder& b, Color main) {
  b.AddBox({-0.38f, 0.03f, -0.38f}, {0.38f, 0.24f, 0.38f}, Shade(main, 0.85f), main);
  Legs(b, 0.36f, 0.36f, 0.03f, 0.1f, kIron);
  b.AddBox({-0.2f, 0.015f, -0.2f}, {0.2f, 0.03f, 0.2f}, Shade(main, 0.7f));
  b.AddBox({-0.32f, 0.24f, -0.32f}, {0.32f, 0.26f, 0.32f}, Pale(main, 0.2f));
  for (const float z : {-0.2f, 0.2f})
    b.AddCylinder({-0.36f, 0.25f, z - 0.07f}, {-0.36f, 0.25f, z + 0.07f}, 0.025f, 8, kIron);
  b.AddCylinder({-0.1f, 0.26f, 0.08f}, {-0.1f, 0.28f, 0.08f}, 0.12f, 14, kChrome);
  b.AddCylinder({-0.1f, 0.28f, 0.08f}, {-0.1f, kTop, 0.08f}, 0.06f, 10, kIron);
  b.AddBox({-0.105f, 0.28f, 0.15f}, {-0.095f, 0.285f, 0.19f}, kRed);
  const Vector3 hub{0.18f, 0.26f, -0.14f};
  b.AddCylinder(hub, hub + Vector3(0.0f, 0.03f, 0.0f), 0.04f, 8, kChrome);
  for (int spoke = 0; spoke < 3; ++spoke) {
    const float angle = 2.094395f * static_cast<float>(spoke) + 0.5f;
    const Vector3 end = hub + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 0.11f + Vector3(0.0f, 0.02f, 0.0f);
    b.AddCylinder(hub + Vector3(0.0f, 0.02f, 0.0f), end, 0.012f, 5, kChrome);
    b.AddCylinder(end - Vector3(0.0f, 0.01f, 0.0f), end + Vector3(0.0f, 0.01f, 0.0f), 0.022f, 6, kChrome);
  }
}

}  // namespace models::furniture
