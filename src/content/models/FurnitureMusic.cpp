// Music and art: the easel, the grand piano and the cello.
#include <cmath>
#include <vector>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

namespace {

// The corners of an ellipse round (x, z) at height y, `corners` of them.
std::vector<Vector3> Ellipse(float x, float y, float z, float radiusX, float radiusZ, int corners) {
  std::vector<Vector3> points;
  for (int corner = 0; corner < corners; ++corner) {
    const float angle = 6.2831853f * static_cast<float>(corner) / static_cast<float>(corners);
    points.push_back({x + radiusX * std::cos(angle), y, z + radiusZ * std::sin(angle)});
  }
  return points;
}

}  // namespace

// An easel leaning back: two legs with a ledge holding a painted canvas, the back leg behind.
void Easel(MeshBuilder& b, Color main) {
  const float tilt = TiltToReach(0.0f, 0.86f, 0.03f);
  for (const float x0 : {-0.33f, 0.28f})
    TiltedBoard(b, 0.0f, -0.42f, tilt, x0, x0 + 0.05f, 0.0f, 0.86f, 0.0f, 0.03f, main);
  TiltedBoard(b, 0.0f, -0.42f, tilt, -0.34f, 0.34f, 0.08f, 0.13f, 0.03f, 0.09f, Shade(main, 0.8f));
  TiltedBoard(b, 0.0f, -0.42f, tilt, -0.28f, 0.28f, 0.13f, 0.7f, 0.03f, 0.05f, kLinen);
  struct Stroke {
    float x0, x1, v0, v1;
    Color color;
  };
  const Stroke strokes[] = {{-0.22f, -0.04f, 0.48f, 0.64f, kYellow},
                            {-0.24f, 0.22f, 0.18f, 0.28f, kLeaf},
                            {0.0f, 0.2f, 0.3f, 0.44f, kRed},
                            {0.06f, 0.24f, 0.52f, 0.62f, kWater}};
  for (const Stroke& s : strokes) TiltedBoard(b, 0.0f, -0.42f, tilt, s.x0, s.x1, s.v0, s.v1, 0.05f, 0.055f, s.color);
  b.AddBox({-0.03f, 0.0f, 0.3f}, {0.03f, 0.25f, 0.35f}, Shade(main, 0.8f));
}

// A grand piano: the curved black case on three legs, the keyboard at the front and the music
// desk behind it.
void Piano(MeshBuilder& b, Color main) {
  const std::vector<Vector3> outline{{0.4f, 0.12f, -0.2f}, {0.4f, 0.12f, 0.0f},   {0.28f, 0.12f, 0.17f},
                                     {0.1f, 0.12f, 0.32f}, {-0.1f, 0.12f, 0.42f}, {-0.28f, 0.12f, 0.45f},
                                     {-0.4f, 0.12f, 0.4f}, {-0.4f, 0.12f, -0.2f}};
  b.AddPrism(outline, {0.0f, 0.12f, 0.0f}, main, Pale(main, 0.12f));
  for (const Vector3 leg :
       {Vector3(-0.34f, 0.0f, -0.14f), Vector3(0.34f, 0.0f, -0.14f), Vector3(-0.22f, 0.0f, 0.36f)}) {
    b.AddFrustum(leg, leg + Vector3(0.0f, 0.12f, 0.0f), 0.025f, 0.04f, 6, main);
  }
  b.AddBox({-0.4f, 0.14f, -0.38f}, {0.4f, 0.2f, -0.2f}, main);
  b.AddBox({-0.37f, 0.2f, -0.37f}, {0.37f, 0.21f, -0.22f}, kLinen);
  constexpr int kWhiteKeys = 14;
  constexpr float kKey = 0.74f / kWhiteKeys;
  for (int key = 0; key < kWhiteKeys - 1; ++key) {
    const int inOctave = key % 7;
    if (inOctave == 2 || inOctave == 6) continue;
    const float x = -0.37f + kKey * static_cast<float>(key + 1);
    b.AddBox({x - 0.013f, 0.21f, -0.3f}, {x + 0.013f, 0.225f, -0.22f}, kInk);
  }
  b.AddBox({-0.4f, 0.2f, -0.22f}, {0.4f, 0.24f, -0.19f}, main);
  b.AddBox({-0.22f, 0.24f, -0.19f}, {0.22f, kTop, -0.17f}, Pale(main, 0.12f));
  b.AddBox({-0.05f, 0.0f, -0.24f}, {0.05f, 0.12f, -0.2f}, kGold);
}

// A cello lying on its back: the two bouts of its body, the f-holes, the bridge and strings, the
// fingerboard and the scroll, its bow beside it.
void Cello(MeshBuilder& b, Color main) {
  const Color plate = Pale(main, 0.12f);
  b.AddPrism(Ellipse(-0.05f, 0.0f, -0.17f, 0.25f, 0.17f, 14), {0.0f, 0.17f, 0.0f}, Shade(main, 0.75f), plate);
  b.AddPrism(Ellipse(-0.05f, 0.0f, 0.1f, 0.2f, 0.13f, 14), {0.0f, 0.17f, 0.0f}, Shade(main, 0.75f), plate);
  b.AddPrism(Ellipse(-0.05f, 0.0f, -0.03f, 0.16f, 0.12f, 10), {0.0f, 0.17f, 0.0f}, Shade(main, 0.75f), plate);
  for (const float side : {-1.0f, 1.0f})
    b.AddBox({-0.05f + side * 0.1f - 0.012f, 0.17f, -0.14f}, {-0.05f + side * 0.1f + 0.012f, 0.172f, -0.04f}, kInk);
  b.AddBox({-0.09f, 0.17f, 0.0f}, {-0.01f, 0.2f, 0.36f}, Shade(main, 0.75f));
  b.AddBox({-0.08f, 0.2f, -0.02f}, {-0.02f, 0.23f, 0.34f}, kInk);
  b.AddBox({-0.13f, 0.17f, -0.1f}, {0.03f, 0.25f, -0.085f}, kOak);
  b.AddBox({-0.09f, 0.17f, -0.3f}, {-0.01f, 0.2f, -0.17f}, kInk);
  for (int string = 0; string < 4; ++string) {
    const float x = -0.074f + 0.016f * static_cast<float>(string);
    b.AddBox({x, 0.235f, -0.19f}, {x + 0.005f, 0.25f, 0.33f}, kLinen);
  }
  b.AddBox({-0.085f, 0.17f, 0.34f}, {-0.015f, 0.24f, 0.4f}, Shade(main, 0.75f));
  b.AddCylinder({-0.09f, 0.25f, 0.4f}, {-0.01f, 0.25f, 0.4f}, 0.05f, 8, main);
  for (const float z : {0.35f, 0.38f}) b.AddCylinder({-0.13f, 0.2f, z}, {0.03f, 0.2f, z}, 0.012f, 5, kInk);
  b.AddCylinder({-0.05f, 0.05f, -0.3f}, {-0.05f, 0.05f, -0.44f}, 0.01f, 5, kChrome);
  b.AddBox({0.3f, 0.0f, -0.42f}, {0.32f, 0.02f, 0.4f}, kWalnut);
  b.AddBox({0.33f, 0.0f, -0.36f}, {0.36f, 0.01f, 0.36f}, kLinen);
}

}  // namespace models::furniture
