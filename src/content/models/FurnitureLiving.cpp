// Living-room furniture: the sofa, the armchair, the coffee table, the bookshelf, the television,
// the speaker, the clock and the photo frame.
#include <cmath>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

namespace {

// An upholstered seat `half` wide each side of x = 0 with `seats` cushions: a base on wooden
// feet, the seat cushions, a backrest with its cushions at the far end, and an arm each side.
void Seat(MeshBuilder& b, float half, int seats, Color cover, float feet) {
  const Color dark = Shade(cover, 0.8f);
  const Color light = Pale(cover, 0.18f);
  Legs(b, half - 0.03f, 0.3f, feet, 0.05f, kWalnut);
  b.AddBox({-half, feet, -0.34f}, {half, feet + 0.1f, 0.34f}, dark, cover);
  const float arm = 0.08f;
  const float inner = half - arm;
  const float width = 2.0f * inner / static_cast<float>(seats);
  for (int seat = 0; seat < seats; ++seat) {
    const float x0 = -inner + width * static_cast<float>(seat);
    b.AddRoundedSlab({x0 + 0.005f, feet + 0.1f, -0.36f}, {x0 + width - 0.005f, feet + 0.16f, 0.14f}, 0.03f, 2, cover,
                     light);
    b.AddRoundedSlab({x0 + 0.01f, feet + 0.12f, 0.12f}, {x0 + width - 0.01f, kTop - 0.02f, 0.24f}, 0.03f, 1, cover,
                     light);
  }
  b.AddBox({-half, feet + 0.1f, 0.24f}, {half, kTop, 0.36f}, dark, cover);
  for (const float side : {-1.0f, 1.0f}) {
    const float x0 = side < 0 ? -half : inner;
    b.AddRoundedSlab({x0, feet + 0.1f, -0.36f}, {x0 + arm, feet + 0.2f, 0.36f}, 0.035f, 2, dark, cover);
  }
}

}  // namespace

void Sofa(MeshBuilder& b, Color main) {
  Seat(b, 0.45f, 3, main, 0.03f);
  b.AddRoundedSlab({-0.33f, 0.18f, 0.08f}, {-0.2f, 0.27f, 0.14f}, 0.03f, 2, kYellow, kYellow);
  b.AddRoundedSlab({0.2f, 0.18f, 0.08f}, {0.33f, 0.27f, 0.14f}, 0.03f, 2, kCream, kCream);
}

void Armchair(MeshBuilder& b, Color main) { Seat(b, 0.3f, 1, main, 0.06f); }

// A round top on four legs with a shelf below; a book and a cup on top.
void CoffeeTable(MeshBuilder& b, Color main) {
  b.AddCylinder({0.0f, 0.24f, 0.0f}, {0.0f, 0.28f, 0.0f}, 0.43f, 16, main);
  b.AddCylinder({0.0f, 0.07f, 0.0f}, {0.0f, 0.09f, 0.0f}, 0.33f, 12, Shade(main, 0.85f));
  for (int leg = 0; leg < 4; ++leg) {
    const float angle = 0.785398f + 1.570796f * static_cast<float>(leg);
    const Vector3 out{std::cos(angle), 0.0f, std::sin(angle)};
    b.AddFrustum(out * 0.31f, out * 0.31f + Vector3(0.0f, 0.24f, 0.0f), 0.022f, 0.03f, 6, kWalnut);
  }
  b.AddBox({-0.26f, 0.28f, -0.08f}, {-0.02f, kTop, 0.16f}, kRed, Pale(kRed, 0.4f));
  b.AddCylinder({0.18f, 0.28f, -0.12f}, {0.18f, kTop, -0.12f}, 0.05f, 8, kLinen);
}

// Lying on its back: a frame with three shelves of books, their spines face up.
void Bookshelf(MeshBuilder& b, Color main) {
  b.AddBox({-0.4f, 0.0f, -0.43f}, {0.4f, 0.03f, 0.43f}, Shade(main, 0.7f));
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({side * 0.4f - 0.035f, 0.0f, -0.43f}, {side * 0.4f + 0.035f, kTop, 0.43f}, Shade(main, 0.8f), main);
  for (int shelf = 0; shelf < 4; ++shelf) {
    const float z = -0.43f + 0.86f * static_cast<float>(shelf) / 3.0f;
    b.AddBox({-0.365f, 0.0f, z - 0.02f}, {0.365f, kTop - 0.01f, z + 0.02f}, Shade(main, 0.8f), main);
  }
  const Color books[] = {kRed, kYellow, kWater, kLeaf, kCream, {0.6f, 0.45f, 0.8f, 1.0f}, {0.95f, 0.6f, 0.3f, 1.0f}};
  const float widths[] = {0.06f, 0.08f, 0.05f, 0.07f, 0.09f, 0.06f, 0.05f, 0.08f, 0.07f};
  int pick = 0;
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float z0 = -0.41f + 0.86f * static_cast<float>(shelf) / 3.0f;
    float x = -0.36f;
    for (int book = 0; book < 7 - shelf; ++book, ++pick) {
      const float width = widths[(pick * 5 + shelf) % 9];
      if (x + width > 0.36f) break;
      const float depth = 0.16f + 0.03f * static_cast<float>((pick * 3) % 4);
      const Color color = books[pick % 7];
      b.AddBox({x, 0.03f, z0}, {x + width - 0.005f, 0.2f + 0.02f * static_cast<float>(pick % 3), z0 + depth},
               Shade(color, 0.85f), color);
      x += width;
    }
  }
}

// An old cabinet set lying on its back, the screen up: a tapered back below a chunky frame
// round a glowing screen, and two knobs beside it.
void Television(MeshBuilder& b, Color main) {
  b.AddFrustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.14f, 0.0f}, 0.34f, 0.55f, 4, Shade(main, 0.9f), {1.0f, 0.0f, 1.0f});
  b.AddBox({-0.43f, 0.14f, -0.4f}, {0.43f, 0.27f, 0.4f}, main, Pale(main, 0.1f));
  b.AddRoundedSlab({-0.34f, 0.27f, -0.3f}, {0.22f, 0.285f, 0.3f}, 0.06f, 3, Shade(kWater, 0.6f), kWater);
  b.AddBox({-0.26f, 0.285f, 0.06f}, {0.0f, 0.29f, 0.2f}, Pale(kWater, 0.4f));
  for (const float z : {0.16f, -0.04f}) b.AddCylinder({0.33f, 0.27f, z}, {0.33f, kTop, z}, 0.05f, 8, kSteel);
  b.AddBox({0.28f, 0.27f, -0.3f}, {0.38f, 0.28f, -0.18f}, kIron);
}

// Lying on its back: a cabinet with a big woofer and a small tweeter in orange rings.
void Speaker(MeshBuilder& b, Color main) {
  b.AddRoundedSlab({-0.3f, 0.02f, -0.43f}, {0.3f, 0.24f, 0.43f}, 0.05f, 2, Shade(main, 0.85f), main);
  b.AddCylinder({0.0f, 0.0f, 0.2f}, {0.0f, 0.02f, 0.2f}, 0.09f, 12, kInk);
  b.AddBox({-0.12f, 0.0f, -0.3f}, {0.12f, 0.02f, -0.12f}, kSteel);
  for (const float x : {-0.05f, 0.05f})
    b.AddCylinder({x, 0.0f, -0.21f}, {x, 0.01f, -0.21f}, 0.025f, 6, x < 0 ? kRed : kInk);
  const Color ring{0.98f, 0.6f, 0.22f, 1.0f};
  struct Driver {
    float z;
    float radius;
  };
  for (const Driver driver : {Driver{-0.12f, 0.24f}, Driver{0.28f, 0.1f}}) {
    const Vector3 centre{0.0f, 0.24f, driver.z};
    b.AddCylinder(centre, centre + Vector3(0.0f, 0.025f, 0.0f), driver.radius, 14, ring);
    b.AddFrustum(centre + Vector3(0.0f, 0.025f, 0.0f), centre + Vector3(0.0f, 0.045f, 0.0f), driver.radius * 0.85f,
                 driver.radius * 0.4f, 14, kInk);
    b.AddCylinder(centre + Vector3(0.0f, 0.045f, 0.0f), centre + Vector3(0.0f, 0.06f, 0.0f), driver.radius * 0.35f, 10,
                  kIron);
  }
}

// A round wall clock lying face up: an orange rim, a white face with hour marks and two hands.
void Clock(MeshBuilder& b, Color main) {
  b.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.4f, 18, Shade(main, 0.9f));
  b.AddCylinder({0.0f, 0.2f, 0.0f}, {0.0f, 0.26f, 0.0f}, 0.43f, 18, main);
  b.AddCylinder({0.0f, 0.26f, 0.0f}, {0.0f, 0.27f, 0.0f}, 0.36f, 18, kLinen);
  for (int hour = 0; hour < 12; ++hour) {
    const float angle = 0.523599f * static_cast<float>(hour);
    const float reach = hour % 3 == 0 ? 0.07f : 0.035f;
    const Vector3 out{std::sin(angle), 0.0f, std::cos(angle)};
    b.AddFrustum(out * 0.31f + Vector3(0.0f, 0.27f, 0.0f), out * (0.31f - reach) + Vector3(0.0f, 0.27f, 0.0f), 0.018f,
                 0.018f, 4, kInk, {0.0f, 1.0f, 0.0f});
  }
  b.AddBox({-0.02f, 0.27f, -0.02f}, {0.02f, 0.285f, 0.2f}, kInk);
  b.AddBox({-0.02f, 0.27f, -0.02f}, {0.26f, 0.28f, 0.02f}, kInk);
  b.AddCylinder({0.0f, 0.27f, 0.0f}, {0.0f, kTop, 0.0f}, 0.035f, 8, kRed);
}

// A picture in a wide frame tipped back on its stand: sky, a sun and green hills.
void PhotoFrame(MeshBuilder& b, Color main) {
  const float tilt = TiltToReach(0.02f, 0.76f, 0.07f);
  TiltedBoard(b, 0.02f, -0.38f, tilt, -0.43f, 0.43f, 0.0f, 0.76f, 0.0f, 0.07f, main);
  TiltedBoard(b, 0.02f, -0.38f, tilt, -0.35f, 0.35f, 0.08f, 0.68f, 0.07f, 0.08f, Pale(kWater, 0.35f));
  TiltedBoard(b, 0.02f, -0.38f, tilt, -0.35f, 0.35f, 0.08f, 0.3f, 0.08f, 0.09f, kLeaf);
  TiltedBoard(b, 0.02f, -0.38f, tilt, -0.1f, 0.35f, 0.08f, 0.4f, 0.075f, 0.085f, Shade(kLeaf, 0.8f));
  TiltedBoard(b, 0.02f, -0.38f, tilt, 0.12f, 0.26f, 0.48f, 0.62f, 0.08f, 0.09f, kYellow);
  b.AddBox({-0.43f, 0.0f, -0.43f}, {0.43f, 0.02f, -0.33f}, Shade(main, 0.7f));
  b.AddWedgeX({-0.05f, 0.0f, 0.0f}, {0.05f, 0.0f, 0.34f}, 0.0f, 0.2f, Shade(main, 0.7f));
}

}  // namespace models::furniture
