// The interface font (DejaVu Sans through stb_truetype): measures, glyph pictures drawn once as
// texts need them, the stand-in for missing characters, and the smaller mipmap levels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

class FontTest : public testing::Test {
 protected:
  std::unique_ptr<Font> font = Font::Load(FLIPCASE_FONT_FILE);
};

// GIVEN DejaVu Sans WHEN lines are measured THEN widths grow with the letters and scale with the
// font size, and wide letters take more room than narrow ones.
TEST_F(FontTest, LinesAreMeasuredByTheFontsAdvances) {
  ASSERT_NE(font, nullptr);
  const float word = LineWidth(*font, "Flipcase", 40.0f);
  EXPECT_GT(word, 8 * 0.4f * 40.0f);
  EXPECT_LT(word, 8 * 0.8f * 40.0f);
  EXPECT_FLOAT_EQ(LineWidth(*font, "Flipcase", 20.0f) * 2.0f, word);
  EXPECT_GT(LineWidth(*font, "WW", 40.0f), 2.0f * LineWidth(*font, "ii", 40.0f));
  EXPECT_FLOAT_EQ(LineWidth(*font, "", 40.0f), 0.0f);
}

// GIVEN a letter asked for the first time WHEN asked again THEN its picture was drawn once (the
// picture's version changed once), has coverage inside its place, and a space has none.
TEST_F(FontTest, GlyphsAreDrawnIntoThePictureOnceWhenFirstNeeded) {
  ASSERT_NE(font, nullptr);
  const std::uint64_t before = font->version();
  const Glyph first = font->GlyphOf(U'A');
  EXPECT_EQ(font->version(), before + 1);
  font->GlyphOf(U'A');
  EXPECT_EQ(font->version(), before + 1);
  EXPECT_GT(first.size.x, 0.0f);
  EXPECT_GT(first.size.y, Font::kPixelSize * 0.5f);
  int covered = 0;
  const auto pixel = [](float fraction) { return static_cast<int>(fraction * static_cast<float>(Font::kPictureSize)); };
  for (int y = pixel(first.uv.w); y < pixel(first.uv.y); ++y) {
    for (int x = pixel(first.uv.x); x < pixel(first.uv.z); ++x) {
      covered += font->picture()[static_cast<std::size_t>(y * Font::kPictureSize + x)] > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(covered, 100);
  const Glyph space = font->GlyphOf(U' ');
  EXPECT_EQ(space.size, Vector2(0.0f));
  EXPECT_GT(space.advance, 0.0f);
}

// GIVEN a narrow letter WHEN drawn into the picture THEN its place holds its coverage inside an
// empty margin (the place's outer rows and columns are clear), and at 9 pixels its quad is still
// more than 1.5 pixels wide, so it covers pixel centres instead of falling between them.
TEST_F(FontTest, AGlyphsPlaceKeepsAnEmptyMarginSoSmallGlyphsStillCoverPixels) {
  ASSERT_NE(font, nullptr);
  const Glyph narrow = font->GlyphOf(U'i');
  const auto pixel = [](float fraction) { return static_cast<int>(std::lround(fraction * static_cast<float>(Font::kPictureSize))); };
  const int left = pixel(narrow.uv.x);
  const int right = pixel(narrow.uv.z);  // one past the last column
  const int top = pixel(narrow.uv.w);
  const int bottom = pixel(narrow.uv.y);
  const auto at = [this](int x, int y) { return font->picture()[static_cast<std::size_t>(y * Font::kPictureSize + x)]; };
  int inside = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
      if (edge) {
        EXPECT_EQ(at(x, y), 0) << "at " << x - left << ", " << y - top;
      } else {
        inside += at(x, y) > 128 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_GT(narrow.size.x * 9.0f / Font::kPixelSize, 1.5f);
}

// GIVEN a character DejaVu Sans lacks (a Chinese one) WHEN asked for THEN it is drawn as '?'.
TEST_F(FontTest, MissingCharactersAreDrawnAsQuestionMarks) {
  ASSERT_NE(font, nullptr);
  const Glyph missing = font->GlyphOf(U'\u4E2D');
  const Glyph question = font->GlyphOf(U'?');
  EXPECT_EQ(missing.uv, question.uv);
  EXPECT_FLOAT_EQ(missing.advance, question.advance);
}

// GIVEN a file that is not a font WHEN loaded THEN there is no font.
TEST(FontLoadTest, AFileThatIsNotAFontGivesNoFont) {
  EXPECT_EQ(Font::Load("/nonexistent/DejaVuSans.ttf"), nullptr);
}

// GIVEN 4 × 4 pictures WHEN halved THEN each byte is the rounded mean of its four.
TEST(FontHalveTest, EachByteOfTheNextLevelIsTheMeanOfFour) {
  const std::vector<std::uint8_t> picture = {
      0,   0,   255, 255,  //
      0,   0,   255, 255,  //
      10,  20,  1,   2,    //
      30,  40,  2,   2,    //
  };
  EXPECT_EQ(Font::Halve(picture, 4), (std::vector<std::uint8_t>{0, 255, 25, 2}));
  EXPECT_EQ(Font::Halve({9, 9, 9, 10}, 2), (std::vector<std::uint8_t>{9}));
}

}  // namespace
}  // namespace engine
