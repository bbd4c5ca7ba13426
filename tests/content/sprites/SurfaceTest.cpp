// Shapes measure true distances, the canvas covers exactly their area anti-aliased, and its bytes
// are straight alpha with no dark fringe.
#include <gtest/gtest.h>

#include <cmath>

#include "content/sprites/Surface.h"

namespace {

using namespace paint;

TEST(ShapesTest, GivenAPoint_WhenMeasuredToAShape_ThenTheDistanceIsTheTrueOneWithItsSign) {
  const Polygon ell({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});  // an L, not convex
  const Rosette star = Star({0, 0}, 5, 20.0f, 8.0f);
  struct Case {
    const char* what;
    float measured;
    float expected;
  };
  // The expected values follow from simple geometry. The rounded corner's circle is centred at (6,
  // 6), so (10, 10) is sqrt(32) from it, less the radius 4. Past the capsule's end, (3, 4) from
  // the end point gives 5, less 2. The arc's 2 is its full thickness, so its middle line measures
  // -1.
  const Case cases[] = {
      {"inside a circle", Circle{{0, 0}, 10}({3, 4}), -5.0f},
      {"outside a circle", Circle{{0, 0}, 10}({0, 13}), 3.0f},
      {"off a rounded corner", RoundedBox{{0, 0}, {10, 10}, 4}({10, 10}), std::sqrt(32.0f) - 4.0f},
      {"off a box's side", RoundedBox{{0, 0}, {10, 10}, 4}({13, 0}), 3.0f},
      {"beside a capsule", Capsule{{0, 0}, {10, 0}, 2}({5, 5}), 3.0f},
      {"past a capsule's end", Capsule{{0, 0}, {10, 0}, 2}({13, 4}), 3.0f},
      {"on an arc", Arc({0, 0}, 10, 2, 0, 90)({0, 10}), -1.0f},
      {"off an arc's end", Arc({0, 0}, 10, 2, 0, 90)({-3, 14}), 4.0f},
      {"across a wide arc", Arc({0, 0}, 10, 2, 0, 270)({-10, 0}), -1.0f},
      {"in the notch of an L", ell({15, 20}), 5.0f},
      {"inside an L's leg", ell({5, 20}), -5.0f},
      {"past a star's tip", star({0, 23}), 3.0f},
      {"at a star's centre, nearest its notches", star({0, 0}), -8.0f},
      {"in a hole", Minus(Circle{{0, 0}, 10}, Circle{{0, 0}, 4})({0, 1}), 3.0f},
      {"off a grown box", Grow(RoundedBox{{0, 0}, {5, 5}, 0}, 2)({10, 0}), 3.0f},
      {"off a turned capsule", Turn(Capsule{{0, 0}, {10, 0}, 1}, {0, 0}, 90)({0, 10}), -1.0f},
      {"off a moved circle", Move(Circle{{0, 0}, 1}, {5, 0})({8, 0}), 2.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.measured, c.expected, 1e-3f) << c.what;
}

TEST(SurfaceTest, GivenACircle_WhenFilled_ThenItsPixelsCoverItsAreaAndItsEdgeIsSmooth) {
  Surface canvas(64, 64);
  canvas.Fill(Circle{{32.0f, 32.0f}, 20.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
  const std::vector<std::uint8_t> bytes = canvas.ToBytes();
  double covered = 0.0;
  int partial = 0;
  // Summing alpha as a fraction gives the covered area in pixels, part-covered ones included. For
  // radius 20 that is about 1256.6, and 0.3 percent allows an error of about 3.8 pixels.
  for (std::size_t i = 0; i < 64 * 64; ++i) {
    covered += bytes[i * 4 + 3] / 255.0;
    partial += bytes[i * 4 + 3] > 0 && bytes[i * 4 + 3] < 255 ? 1 : 0;
  }
  EXPECT_NEAR(covered, 3.14159265 * 400.0, 3.14159265 * 400.0 * 0.003);
  // The outline is 2 * pi * 20, about 126 pixels long, so a smooth edge crosses more than 100
  // pixels.
  EXPECT_GT(partial, 100);  // a ring of part-covered pixels all the way round
  EXPECT_EQ(bytes[(32 * 64 + 32) * 4 + 3], 255);
  EXPECT_EQ(bytes[3], 0);
}

TEST(SurfaceTest, GivenAHalfCoveredPixel_WhenTurnedIntoBytes_ThenItKeepsItsColourAndItsClearNeighbourTakesIt) {
  Surface canvas(4, 1);
  // The box reaches from -2.5 to 2.5 across and well past the single row, so pixels 0 and 1 are
  // full, pixel 2 is half covered and pixel 3 is clear.
  canvas.Fill(RoundedBox{{0.0f, 0.5f}, {2.5f, 3.0f}, 0.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
  const std::vector<std::uint8_t> bytes = canvas.ToBytes();
  const std::uint8_t half[4] = {bytes[8], bytes[9], bytes[10], bytes[11]};
  // Full red at half alpha shows that the colour is not multiplied by alpha; if it were, this
  // would be about 128.
  EXPECT_EQ(half[0], 255);
  EXPECT_EQ(half[1], 0);
  EXPECT_NEAR(half[3], 128, 1);
  EXPECT_EQ(bytes[12], 255) << "the clear pixel beside it is red, not black";
  EXPECT_EQ(bytes[15], 0);
}

TEST(SurfaceTest, GivenASmoothShape_WhenSampledOnATwoPixelGrid_ThenItReadsAsTheShapeNearItsOutline) {
  // Apart by more than twice the band checked, so that no crease between them falls inside it. (Deep
  // inside a stroke, along its middle, the distance has a crease too, which layers never read.)
  const auto shape = Union(Circle{{22, 22}, 14}, Capsule{{10, 70}, {70, 64}, 4}, RoundedBox{{62, 24}, {10, 8}, 6});
  // The last argument is the grid step in pixels; points between the grid's nodes have to be
  // estimated from them.
  const Sampled sampled(shape, 80, 80, 2);
  float worst = 0.0f;
  for (float y = 0.5f; y < 80.0f; y += 1.0f) {
    for (float x = 0.5f; x < 80.0f; x += 1.0f) {
      const float exact = shape({x, y});
      // Only the band from 1 pixel inside to 6 outside counts; elsewhere the two may differ
      // freely.
      if (exact > -1.0f && exact < 6.0f) worst = std::max(worst, std::abs(sampled({x, y}) - exact));
    }
  }
  EXPECT_LT(worst, 0.15f);
}

}  // namespace
