// Figures: each kind of shape covers its area grown by its layer, placing a figure moves and scales
// what it paints, its SVG gives each shape the element of the same size, and the application's
// icon is the same picture at every size.
#include <gtest/gtest.h>

#include "content/sprites/Figure.h"
#include "content/sprites/Logo.h"

namespace {

using namespace paint;
using namespace paint::figure;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

float AlphaAt(const Surface& canvas, const std::vector<std::uint8_t>& bytes, int x, int y) {
  return bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width()) + static_cast<std::size_t>(x)) * 4 + 3] / 255.0f;
}

// GIVEN one shape of each kind, grown by 2 WHEN painted THEN a pixel well inside the grown shape
// is covered and one well past it clear.
TEST(FigureTest, EachShapeCoversItsAreaGrownByItsLayer) {
  struct Case {
    const char* what;
    Shape shape;
    int insideX, insideY;   // pixel within the grown shape, 1 from its edge or more
    int outsideX, outsideY;  // pixel 1 past the grown shape or more
  };
  const Case cases[] = {
      {"a box's corner", Box{{32, 32}, {10, 10}, 4}, 41, 41, 44, 44},
      {"a box's side", Box{{32, 32}, {10, 10}, 4}, 43, 32, 45, 32},
      {"inside a band's hole", Band{{{32, 32}, {14, 14}, 3}, 2}, 32, 46, 32, 32},
      {"a disc", Disc{{32, 32}, 8}, 32, 40, 32, 43},
      {"a line's round end", Line{{20, 32}, {44, 32}, 3}, 47, 32, 50, 32},
      {"a rounded polygon's corner", Corners{{{20, 20}, {44, 20}, {32, 44}}, 1}, 32, 45, 32, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Figure figure;
    figure.Add({{c.shape}, Plain(kRed), 2.0f});
    Surface canvas(64, 64);
    figure.PaintOn(canvas);
    const std::vector<std::uint8_t> bytes = canvas.ToBytes();
    EXPECT_GT(AlphaAt(canvas, bytes, c.insideX, c.insideY), 0.99f);
    EXPECT_EQ(AlphaAt(canvas, bytes, c.outsideX, c.outsideY), 0.0f);
  }
}

// GIVEN a figure of every kind of shape, a gradient and a soft shadow WHEN placed a whole number
// of pixels further THEN it paints the same pixels there; and placed at twice the size on a
// canvas twice as wide THEN it covers about four times as many pixels.
TEST(FigureTest, PlacingMovesAndScalesWhatItPaints) {
  Figure figure;
  figure.Add({{Box{{12, 12}, {8, 6}, 3}}, Plain({0, 0, 0, 0.3f}), 1.0f, {0, -2}, 4.0f});
  figure.Add({{Box{{12, 12}, {8, 6}, 3}, Disc{{12, 20}, 4}}, {kRed, {0, 0, 1, 1}, 6, 18}});
  figure.Add({{Line{{6, 12}, {18, 12}, 1}, Band{{{12, 12}, {3, 3}, 1}, 1}, Corners{{{10, 4}, {14, 4}, {12, 8}}, 0.5f}},
              Plain({1, 1, 1, 0.8f})});
  Surface original(32, 32);
  figure.PaintOn(original);
  Surface moved(32, 32);
  figure.Placed(1.0f, {5, 3}).PaintOn(moved);
  const std::vector<std::uint8_t> before = original.ToBytes();
  const std::vector<std::uint8_t> after = moved.ToBytes();
  for (int y = 0; y + 3 < 32; ++y) {
    for (int x = 0; x + 5 < 32; ++x) {
      ASSERT_NEAR(AlphaAt(original, before, x, y), AlphaAt(moved, after, x + 5, y + 3), 1.5f / 255.0f) << x << ", " << y;
    }
  }
  Surface twice(64, 64);
  figure.Placed(2.0f, {0, 0}).PaintOn(twice);
  const std::vector<std::uint8_t> large = twice.ToBytes();
  float small = 0.0f;
  float big = 0.0f;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 32 && y < 32) small += AlphaAt(original, before, x, y);
      big += AlphaAt(twice, large, x, y);
    }
  }
  EXPECT_NEAR(big / small, 4.0f, 0.2f);
}

// GIVEN a figure of every kind of shape grown by 2, a gradient, a see-through layer and a soft one
// WHEN written as SVG THEN each shape is the element of the grown size, the gradient and the blur
// are defined and used, and the drawing is turned y up in its view box.
TEST(FigureTest, TheSvgGivesEachShapeItsElementAtItsGrownSize) {
  Figure figure;
  figure.Add({{Box{{20, 30}, {10, 5}, 3}, Disc{{50, 50}, 10}}, Plain({1, 0, 0, 0.5f}), 2.0f});
  figure.Add({{Band{{{20, 20}, {6, 4}, 2}, 1}, Line{{0, 0}, {10, 0}, 1}, Corners{{{0, 0}, {4, 0}, {2, 3}}, 0.5f}},
              {kRed, {0, 0, 1, 1}, 0, 10}, 2.0f});
  figure.Add({{Disc{{5, 5}, 5}}, Plain({0, 0, 0, 1}), 0.0f, {0, -3}, 5.0f});
  const std::string svg = figure.ToSvg(64, 48);
  const char* expected[] = {
      "viewBox=\"0 0 64 48\"",
      "<g transform=\"matrix(1 0 0 -1 0 48)\">",
      "<g fill=\"#ff0000\" opacity=\"0.5\"><rect x=\"8\" y=\"23\" width=\"24\" height=\"14\" rx=\"5\"/><circle cx=\"50\" cy=\"50\" r=\"12\"/></g>",
      "<linearGradient id=\"fill1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\">",
      "<rect x=\"14\" y=\"16\" width=\"12\" height=\"8\" rx=\"2\" fill=\"none\" stroke=\"url(#fill1)\" stroke-width=\"6\"",
      "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"url(#fill1)\" stroke-width=\"6\" stroke-linecap=\"round\"/>",
      "<polygon points=\"0,0 4,0 2,3\" stroke=\"url(#fill1)\" stroke-width=\"5\" stroke-linejoin=\"round\"/>",
      "<feGaussianBlur stdDeviation=\"1.99\"/>",
      "<g fill=\"#000000\" transform=\"translate(0 -3)\" filter=\"url(#soft2)\"><circle cx=\"5\" cy=\"5\" r=\"5\"/></g>",
  };
  for (const char* part : expected) EXPECT_NE(svg.find(part), std::string::npos) << part << "\nin\n" << svg;
}

// GIVEN the application's icon at each of the usual sizes THEN it is that many pixels square, its
// corners clear (a rounded tile), and the leather at its middle the same colour at every size.
TEST(AppIconTest, TheIconIsTheSamePictureAtEverySize) {
  const engine::Picture reference = PaintAppIcon(kAppIconUnits);
  const auto pixel = [](const engine::Picture& picture, int x, int y) {
    return &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4];
  };
  const std::uint8_t* middle = pixel(reference, kAppIconUnits / 2, kAppIconUnits / 2);
  for (const int size : {16, 32, 48, 64, 128, 512}) {
    SCOPED_TRACE(size);
    const engine::Picture icon = PaintAppIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1}}) {
      EXPECT_EQ(pixel(icon, x, y)[3], 0);
    }
    const std::uint8_t* centre = pixel(icon, size / 2, size / 2);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(centre[c], middle[c], 12) << "channel " << c;
  }
}

}  // namespace
