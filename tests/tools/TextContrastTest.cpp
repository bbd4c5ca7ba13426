// The contrast measure of the screenshots' texts (tools/contrastcheck) on pictures painted here: a
// text is a few upright strokes in its box, over a background, inside its outline if it has one.
#include "TextContrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using contrast::Rgba;

constexpr Rgba kWhite{1.0, 1.0, 1.0, 1.0};
constexpr Rgba kGreen{0.36, 0.76, 0.32, 1.0};  // the green buttons' face
constexpr Rgba kNavy{0.17, 0.21, 0.36, 1.0};
constexpr Rgba kCream{1.0, 0.97, 0.91, 1.0};
constexpr Rgba kInk{0.27, 0.24, 0.33, 1.0};

// A 200 × 100 picture in `background` (the left half in `left`, when given a colour of alpha 1).
class Painting {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

  explicit Painting(Rgba background, Rgba left = {0.0, 0.0, 0.0, 0.0}) : bytes_(kWidth * kHeight * 4) {
    Fill(0, 0, kWidth, kHeight, background);
    if (left.a > 0.0) Fill(0, 0, kWidth / 2, kHeight, left);
  }

  // Fills the pixels from `left`, `bottom` (from the picture's bottom-left), `width` × `height`
  // with `color` drawn over them at its alpha.
  void Fill(int left, int bottom, int width, int height, Rgba color) {
    for (int row = kHeight - bottom - height; row < kHeight - bottom; ++row) {
      for (int column = left; column < left + width; ++column) {
        unsigned char* pixel = &bytes_[static_cast<std::size_t>(row * kWidth + column) * 4];
        const Rgba drawn = contrast::Over(color, {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, 1.0});
        pixel[0] = static_cast<unsigned char>(std::lround(drawn.r * 255.0));
        pixel[1] = static_cast<unsigned char>(std::lround(drawn.g * 255.0));
        pixel[2] = static_cast<unsigned char>(std::lround(drawn.b * 255.0));
        pixel[3] = 255;
      }
    }
  }

  // Six strokes 4 pixels wide and 30 tall across the box from x 60 to 140, y 35 to 65, inside
  // their outline; returns the text as the dump describes it, its box at `shift` pixels from
  // where the strokes are.
  contrast::DrawnText Text(Rgba color, Rgba outline = {0.0, 0.0, 0.0, 0.0}, int outlineWidth = 0, double shift = 0.0) {
    for (int stroke = 0; stroke < 6; ++stroke) {
      const int x = 62 + stroke * 14;
      if (outlineWidth > 0) Fill(x - outlineWidth, 38 - outlineWidth, 4 + 2 * outlineWidth, 24 + 2 * outlineWidth, outline);
    }
    for (int stroke = 0; stroke < 6; ++stroke) Fill(62 + stroke * 14, 38, 4, 24, color);
    return {60.0 + shift, 35.0, 80.0, 30.0, color, outline, static_cast<double>(outlineWidth)};
  }

  contrast::Picture picture() const { return {kWidth, kHeight, bytes_.data()}; }

 private:
  std::vector<unsigned char> bytes_;
};

// GIVEN pairs of colours WHEN their contrast is worked out THEN it is WCAG's: 21 for white on
// black, 4.54 for white on #767676 (the lightest grey that passes), 1 for a colour on itself.
TEST(TextContrastTest, GivenColourPairs_ThenTheirRatioIsWcags) {
  EXPECT_NEAR(contrast::ContrastRatio(kWhite, {0.0, 0.0, 0.0, 1.0}), 21.0, 1e-9);
  EXPECT_NEAR(contrast::ContrastRatio(kWhite, {118.0 / 255.0, 118.0 / 255.0, 118.0 / 255.0, 1.0}), 4.54, 0.005);
  EXPECT_NEAR(contrast::ContrastRatio(kGreen, kGreen), 1.0, 1e-9);
}

// GIVEN a text painted over a background WHEN it is measured where the dump places it THEN the
// ratio passes or falls short as a reader would find it: white on the green face alone fails,
// white inside a navy outline 3 pixels wide passes on the same face, an outline of one pixel is
// too thin to count, dark ink on cream passes, dark ink over a background half cream and half
// navy fails, and white at an alpha of 0.3 (a label fading in) on navy fails.
TEST(TextContrastTest, GivenAPaintedText_WhenMeasured_ThenItPassesOnlyWhereItReads) {
  struct Case {
    const char* what;
    Rgba background;
    Rgba left;  // the background's left half, when its alpha is 1
    Rgba color;
    Rgba outline;
    int outlineWidth;
    bool byOutline;
    bool passes;
  };
  const Rgba none{0.0, 0.0, 0.0, 0.0};
  const Case cases[] = {
      {"white on green", kGreen, none, kWhite, none, 0, false, false},
      {"white in a navy outline on green", kGreen, none, kWhite, kNavy, 3, true, true},
      {"white in a thin navy outline on green", kGreen, none, kWhite, kNavy, 1, false, false},
      {"ink on cream", kCream, none, kInk, none, 0, false, true},
      {"ink on cream and navy", kCream, kNavy, kInk, none, 0, false, false},
      {"faint white on navy", kNavy, none, {1.0, 1.0, 1.0, 0.3}, none, 0, false, false},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.what);
    Painting painting(tested.background, tested.left);
    const contrast::DrawnText text = painting.Text(tested.color, tested.outline, tested.outlineWidth);
    const contrast::Measured measured = contrast::Measure(painting.picture(), text);
    EXPECT_TRUE(measured.inkFound);
    EXPECT_GT(measured.samples, 0u);
    EXPECT_EQ(measured.byOutline, tested.byOutline);
    EXPECT_EQ(measured.ratio >= contrast::kLeast, tested.passes) << measured.ratio;
  }
}

// GIVEN a text whose dump places it 80 pixels right of its strokes WHEN it is measured THEN no
// ink of its colour is found in its box, so the check cannot pass a text it did not look at.
TEST(TextContrastTest, GivenATextPlacedWhereItIsNotDrawn_ThenNoInkIsFound) {
  Painting painting(kCream);
  const contrast::DrawnText text = painting.Text(kInk, {0.0, 0.0, 0.0, 0.0}, 0, 80.0);
  EXPECT_FALSE(contrast::Measure(painting.picture(), text).inkFound);
}

}  // namespace
