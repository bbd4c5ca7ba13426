// The interface pass's vertex data: image quads and text glyphs in draw order, with their kind,
// colour and "_Amount", in runs that share an atlas and a clipping rectangle.
#include <gtest/gtest.h>

#include "engine/render/InterfaceBatch.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

// Ten-pixel glyphs: every letter advances 6 and shows a 5 × 7 picture; a space advances 3 and shows
// nothing.
class BlockFont final : public GlyphSource {
 public:
  float pixelSize() const override { return 10.0f; }
  float ascent() const override { return 8.0f; }
  float descent() const override { return -2.0f; }
  const Glyph& GlyphOf(char32_t codePoint) override {
    asked.push_back(codePoint);
    return codePoint == U' ' ? space_ : letter_;
  }

  std::u32string asked;

 private:
  Glyph letter_{6.0f, {0.0f, 0.0f}, {5.0f, 7.0f}, {0.0f, 0.0f, 0.5f, 0.5f}};
  Glyph space_{3.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
};

std::shared_ptr<SpriteAtlas> PaintedAtlas(const char* name) {
  Picture picture{1, 1, {255, 255, 255, 255}};
  return std::make_shared<SpriteAtlas>(name, std::vector<Sprite>{{"card", {10, 10}, Vector4(0.0f), {0, 0, 1, 1}}},
                                       std::move(picture));
}

// GIVEN images from atlas A, a plain rectangle, atlas A again, atlas B (whose pixels the upload has
// taken), and an unpainted atlas, one of them under a greying material WHEN built THEN there is a
// quad each in draw order, plain ones of kind Plain, images of both atlases of kind Image, and two
// batches: one for atlas A (with the plain ones) and one for atlas B.
TEST(InterfaceBatchTest, ImagesRunTogetherUntilTheAtlasChanges) {
  UiScene ui;
  const auto atlasA = PaintedAtlas("a");
  const auto atlasB = PaintedAtlas("b");
  const auto unpainted = std::make_shared<SpriteAtlas>("stand-in", std::vector<Sprite>{{"card", {10, 10}}});
  ui.ImageElement("first", {10, 10})->SetSprite(atlasA, "card");
  ui.ImageElement("plain", {10, 10})->SetColor({1, 0, 0, 1});
  Image* grey = ui.ImageElement("grey", {10, 10});
  grey->SetSprite(atlasA, "card");
  auto material = std::make_shared<Material>("card");
  material->SetFloat("_Amount", 1.0f);
  grey->SetMaterial(material);
  ui.ImageElement("other atlas", {10, 10})->SetSprite(atlasB, "card");
  ui.ImageElement("stand-in", {10, 10})->SetSprite(unpainted, "card");
  atlasB->TakePicture();  // as its upload does: the texture keeps the pixels

  const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), nullptr);
  ASSERT_EQ(mesh.vertices.size(), 5u * 4u);
  const auto kindOf = [&mesh](std::size_t quad) { return static_cast<InterfaceVertexKind>(mesh.vertices[quad * 4].kind); };
  EXPECT_EQ(kindOf(0), InterfaceVertexKind::Image);
  EXPECT_EQ(kindOf(1), InterfaceVertexKind::Plain);
  EXPECT_EQ(kindOf(3), InterfaceVertexKind::Image);
  EXPECT_EQ(kindOf(4), InterfaceVertexKind::Plain);
  EXPECT_EQ(mesh.vertices[4].color[0], 255);
  EXPECT_EQ(mesh.vertices[4].color[1], 0);
  EXPECT_FLOAT_EQ(mesh.vertices[2 * 4].amount, 1.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[0].amount, 0.0f);
  ASSERT_EQ(mesh.batches.size(), 2u);
  EXPECT_EQ(mesh.batches[0].atlas, atlasA);
  EXPECT_EQ(mesh.batches[0].quadCount, 3u);
  EXPECT_EQ(mesh.batches[1].atlas, atlasB);
  EXPECT_EQ(mesh.batches[1].firstQuad, 3u);
  EXPECT_EQ(mesh.batches[1].quadCount, 2u);
}

// GIVEN a one-line text "Hi yo" of font size 20 centred in a 200 × 40 element at the canvas centre
// (1.5 pixels a design unit) WHEN built THEN it has a glyph quad for each letter but the space,
// the pen advancing 12 design units a letter and 6 for the space, the glyphs centred on the line.
TEST(InterfaceBatchTest, TextsBecomeGlyphQuadsAlongTheirLines) {
  UiScene ui;
  Text::SetMeasure([](std::string_view line, float size) {
    BlockFont font;
    return LineWidth(font, line, size);
  });
  auto* text = ui.Element("title", {200, 40})->gameObject().AddComponent<Text>();
  text->SetText("Hi yo");
  text->SetFontSize(20.0f);
  BlockFont font;

  const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), &font);
  EXPECT_EQ(font.asked, U"Hi yo");
  ASSERT_EQ(mesh.vertices.size(), 4u * 4u);
  // The line is 2 × 12 + 6 + 2 × 12 = 54 design units wide, so it starts 27 left of the centre;
  // the glyphs (descent −4 to ascent 16 at this size) are centred: the baseline is 6 below it.
  const Vector2 firstBottomLeft = ScreenPoint({-27.0f, -6.0f});
  ExpectNear(mesh.vertices[0].position, firstBottomLeft);
  ExpectNear(mesh.vertices[2].position, ScreenPoint({-27.0f + 10.0f, -6.0f + 14.0f}));
  ExpectNear(mesh.vertices[2 * 4].position, ScreenPoint({-27.0f + 30.0f, -6.0f}));
  EXPECT_EQ(static_cast<InterfaceVertexKind>(mesh.vertices[0].kind), InterfaceVertexKind::Glyph);
  ExpectNear(mesh.vertices[2].uv, {0.5f, 0.5f});
  ASSERT_EQ(mesh.batches.size(), 1u);
}

// GIVEN a text "A" of font size 20 with an outline 2 design units wide in half-clear black, at
// half alpha WHEN built THEN its glyph comes nine times: first eight copies in the outline's
// colour (its alpha times the text's) moved 2 units round the compass, then the glyph in the
// text's colour where it would be without an outline; a text without one has its glyph alone.
TEST(InterfaceBatchTest, AnOutlinedTextDrawsCopiesOfItsGlyphsRoundThemFirst) {
  UiScene ui;
  auto* text = ui.Element("caption", {200, 40})->gameObject().AddComponent<Text>();
  text->SetText("A");
  text->SetFontSize(20.0f);
  text->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  BlockFont font;
  const InterfaceMesh plain = BuildInterfaceMesh(InterfaceDrawList(ui.world), &font);
  ASSERT_EQ(plain.vertices.size(), 4u);
  text->SetOutline({{0.0f, 0.0f, 0.0f, 0.5f}, 2.0f});

  const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), &font);
  ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
  const Vector2 unmoved = plain.vertices[0].position;
  const std::vector<Vector2> moves = {{2, 0}, {1.41421f, 1.41421f}, {0, 2},   {-1.41421f, 1.41421f},
                                      {-2, 0}, {-1.41421f, -1.41421f}, {0, -2}, {1.41421f, -1.41421f}};
  for (std::size_t copy = 0; copy < moves.size(); ++copy) {
    const InterfaceVertex& corner = mesh.vertices[copy * 4];
    ExpectNear(corner.position, unmoved + moves[copy] * kScale);
    EXPECT_EQ(corner.color[0], 0) << "copy " << copy;
    EXPECT_EQ(corner.color[3], ChannelByte(0.25f)) << "copy " << copy;
    EXPECT_EQ(static_cast<InterfaceVertexKind>(corner.kind), InterfaceVertexKind::Glyph);
    ExpectNear(corner.uv, plain.vertices[0].uv);
  }
  const InterfaceVertex& glyph = mesh.vertices[8 * 4];
  ExpectNear(glyph.position, unmoved);
  EXPECT_EQ(glyph.color[0], 255);
  EXPECT_EQ(glyph.color[3], ChannelByte(0.5f));
}

// GIVEN texts at font sizes from full size down to a sixteenth of the font's own 10 pixels, on a
// canvas of 1.5 pixels a design unit WHEN built THEN their glyphs raise their coverage to a power
// of 1 / (1 + 0.45 × log2 of the font's pixels a screen pixel spans), from 1 at full size (and
// larger) to 1 / 2.35 at an eighth and smaller; images keep theirs at 1.
TEST(InterfaceBatchTest, GlyphsDrawnSmallRaiseTheirCoverage) {
  const struct {
    float fontSize;  // design units
    float exponent;
  } cases[] = {
      {20.0f, 1.0f},               // 3 screen pixels a font pixel
      {10.0f / 1.5f, 1.0f},        // 1 to 1
      {10.0f / 3.0f, 1.0f / 1.45f},  // 2 font pixels a screen pixel
      {10.0f / 12.0f, 1.0f / 2.35f},  // 8
      {10.0f / 24.0f, 1.0f / 2.35f},  // 16: no further
  };
  for (const auto& tested : cases) {
    UiScene ui;
    ui.ImageElement("backing", {10, 10})->SetColor({1, 0, 0, 1});
    auto* text = ui.Element("caption", {200, 40})->gameObject().AddComponent<Text>();
    text->SetText("A");
    text->SetFontSize(tested.fontSize);
    BlockFont font;
    const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), &font);
    ASSERT_EQ(mesh.vertices.size(), 2u * 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].coverageExponent, 1.0f);
    for (std::size_t corner = 4; corner < 8; ++corner) {
      EXPECT_NEAR(mesh.vertices[corner].coverageExponent, tested.exponent, 1e-4f) << "font size " << tested.fontSize;
    }
  }
}

// GIVEN UTF-8 with a two-byte letter, a four-byte one and a stray continuation byte WHEN measured
// THEN each letter counts once and the stray byte as one replacement character.
TEST(InterfaceBatchTest, LinesAreReadAsUtf8) {
  BlockFont font;
  EXPECT_FLOAT_EQ(LineWidth(font, "\xC3\xA9 \xF0\x9F\x98\x80\x80", 10.0f), 6.0f + 3.0f + 6.0f + 6.0f);
  EXPECT_EQ(font.asked, (std::u32string{U'\u00E9', U' ', U'\U0001F600', U'\uFFFD'}));
}

}  // namespace
}  // namespace engine
