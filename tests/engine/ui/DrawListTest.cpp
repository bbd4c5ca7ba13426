// What the canvas hands the renderer: draw order, colours, sprites at native size, nine-sliced and
// filled quads, materials and text lines.
#include <cmath>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::vector<std::string> DrawnNames(const std::vector<DrawItem>& items) {
  std::vector<std::string> names;
  for (const DrawItem& item : items) {
    const Graphic* graphic = item.image != nullptr ? static_cast<const Graphic*>(item.image) : item.text;
    names.push_back(graphic->gameObject().name());
  }
  return names;
}

// A 60 × 60 frame with a 20-pixel border in the upper right quarter of the atlas, and a 90 × 60
// picture.
std::shared_ptr<const SpriteAtlas> TestAtlas() {
  return std::make_shared<SpriteAtlas>(
      "ui_atlas", std::vector<Sprite>{{"tujian_bg05", {60, 60}, {20, 20, 20, 20}, {0.5f, 0.5f, 1.0f, 1.0f}},
                                      {"game_clunk", {90, 60}, {0, 0, 0, 0}, {0.0f, 0.0f, 0.5f, 0.5f}}});
}

// The rectangle from a quad's first corner to its third, and the same for its atlas place.
Rect ScreenRectOf(const ImageQuad& quad) { return Rect::FromMinMax(quad[0].position, quad[2].position); }
Rect UvRectOf(const ImageQuad& quad) { return Rect::FromMinMax(quad[0].uv, quad[2].uv); }

float AreaOf(const std::vector<ImageQuad>& quads) {
  float area = 0.0f;
  for (const ImageQuad& quad : quads) {
    float twice = 0.0f;
    for (std::size_t index = 0; index < quad.size(); ++index) {
      const Vector2 a = quad[index].position;
      const Vector2 b = quad[(index + 1) % quad.size()].position;
      twice += a.x * b.y - b.x * a.y;
    }
    area += std::abs(twice) * 0.5f;
  }
  return area;
}

// GIVEN a parent with two children, a later sibling, an inactive branch, a half-faded group and a
// fully faded one WHEN the canvas lists what to draw THEN parents come before their children,
// later siblings after earlier ones, nothing inactive or invisible shows, and alphas multiply.
TEST(DrawList, ListsVisibleGraphicsParentsFirstLaterSiblingsAbove) {
  UiScene ui;
  Image* a = ui.ImageElement("a", {300, 300});
  ui.ImageElement("a1", {100, 100}, {0, 0}, a->rectTransform());
  ui.ImageElement("a2", {100, 100}, {0, 0}, a->rectTransform());
  Image* b = ui.ImageElement("b", {100, 100});
  RectTransform* hidden = ui.Element("hidden", {100, 100});
  ui.ImageElement("hiddenChild", {100, 100}, {0, 0}, hidden);
  hidden->gameObject().SetActive(false);
  RectTransform* halfGroup = ui.FullScreen("halfGroup");
  halfGroup->gameObject().AddComponent<AlphaGroup>()->SetAlpha(0.5f);
  Image* half = ui.ImageElement("half", {100, 100}, {0, 0}, halfGroup);
  half->SetColor({1, 1, 1, 0.5f});
  RectTransform* goneGroup = ui.FullScreen("goneGroup");
  goneGroup->gameObject().AddComponent<AlphaGroup>()->SetAlpha(0.0f);
  ui.ImageElement("gone", {100, 100}, {0, 0}, goneGroup);

  auto items = ui.canvas->DrawList();
  EXPECT_EQ(DrawnNames(items), (std::vector<std::string>{"a", "a1", "a2", "b", "half"}));
  EXPECT_FLOAT_EQ(items.back().color.a, 0.25f);
  EXPECT_FLOAT_EQ(half->EffectiveAlpha(), 0.25f);

  b->transform().SetAsFirstSibling();
  EXPECT_EQ(DrawnNames(InterfaceDrawList(ui.world)), (std::vector<std::string>{"b", "a", "a1", "a2", "half"}));
}

// GIVEN an image stretched over the middle of its parent WHEN it is sized to its sprite THEN it is
// the sprite's size and stays so when the parent grows; a sprite the atlas lacks is refused aloud.
TEST(ImageTest, NativeSizeIsTheSpritesSize) {
  UiScene ui;
  const auto atlas = TestAtlas();
  RectTransform* holder = ui.Element("holder", {400, 400});
  Image* image = ui.ImageElement("clunk", {73, 73}, {0, 0}, holder);
  image->rectTransform()->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
  ASSERT_TRUE(image->SetSprite(atlas, "game_clunk"));

  image->SetNativeSize();
  ExpectNear(image->rectTransform()->size(), {90, 60});
  holder->SetSizeDelta({800, 800});
  ExpectNear(image->rectTransform()->size(), {90, 60});

  EXPECT_FALSE(image->SetSprite(atlas, "game_hand"));
  EXPECT_TRUE(Log::Contains("has no sprite \"game_hand\""));
}

struct SlicedCase {
  const char* name;
  Vector2 size;  // design units
  std::size_t quads;
  Rect bottomLeft;  // screen pixels
  Rect topRight;
};

// GIVEN a nine-sliced frame with a 20-unit border WHEN it is drawn at a size THEN the corners keep
// the border's size (times 1.5 pixels) and the sprite's corner of the atlas, the middle stretches,
// and a rectangle narrower than two borders shrinks them evenly and drops the middle column.
TEST(ImageTest, NineSlicedQuadsKeepTheBorder) {
  const SlicedCase cases[] = {
      {"wider than its borders", {200, 100}, 9, {390, 885, 30, 30}, {660, 1005, 30, 30}},
      {"narrower than two borders", {30, 100}, 6, {517.5f, 885, 22.5f, 30}, {540, 1005, 22.5f, 30}},
  };
  const float border = 0.5f * 20.0f / 60.0f;  // of the atlas
  for (const SlicedCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    Image* image = ui.ImageElement("frame", c.size);
    image->SetSprite(TestAtlas(), "tujian_bg05");
    image->SetType(ImageType::Sliced);

    const auto items = ui.canvas->DrawList();
    ASSERT_EQ(items.size(), 1u);
    const auto& quads = items.front().quads;
    ASSERT_EQ(quads.size(), c.quads);
    ExpectRectNear(ScreenRectOf(quads.front()), c.bottomLeft);
    ExpectRectNear(UvRectOf(quads.front()), {0.5f, 0.5f, border, border});
    ExpectRectNear(ScreenRectOf(quads.back()), c.topRight);
    ExpectRectNear(UvRectOf(quads.back()), {1.0f - border, 1.0f - border, border, border});
    EXPECT_EQ(items.front().atlas, image->sprite().atlas);
  }
}

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  std::size_t quads;
  float shown;  // the fraction of the rectangle drawn
};

// GIVEN a filled image WHEN it is drawn THEN its quads cover the fill amount of its rectangle:
// from the left for a horizontal fill, clockwise from the top for a radial one; past full shows
// full and nothing is drawn for an empty fill.
TEST(ImageTest, FilledQuadsCoverTheFillAmount) {
  const FillCase cases[] = {
      {"horizontal, a quarter", FillMethod::Horizontal, 0.25f, 1, 0.25f},
      {"horizontal, past full", FillMethod::Horizontal, 1.02f, 1, 1.0f},
      {"horizontal, empty", FillMethod::Horizontal, 0.0f, 0, 0.0f},
      {"radial, an eighth", FillMethod::Radial360, 0.125f, 1, 0.125f},
      {"radial, three eighths", FillMethod::Radial360, 0.375f, 2, 0.375f},
      {"radial, full", FillMethod::Radial360, 1.0f, 4, 1.0f},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    Image* image = ui.ImageElement("bar", {200, 100});
    image->SetSprite(TestAtlas(), "tujian_bg05");
    image->SetType(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);

    const auto items = ui.canvas->DrawList();
    const auto quads = items.empty() ? std::vector<ImageQuad>{} : items.front().quads;
    ASSERT_EQ(quads.size(), c.quads);
    EXPECT_NEAR(AreaOf(quads), c.shown * 300 * 150, 0.5f);
    if (c.method == FillMethod::Horizontal && c.amount == 0.25f) {
      ExpectRectNear(ScreenRectOf(quads.front()), {390, 885, 75, 150});
      ExpectRectNear(UvRectOf(quads.front()), {0.5f, 0.5f, 0.125f, 0.5f});
    }
    if (c.method == FillMethod::Radial360) {
      ExpectNear(quads.front()[0].position, kScreenCentre);           // the centre
      ExpectNear(quads.front()[1].position, kScreenCentre + Vector2(0, 75));  // the top edge's middle
      ExpectNear(quads.front()[1].uv, {0.75f, 1.0f});
      // Clockwise: the first half of the fill lies right of the centre.
      if (c.amount <= 0.5f) {
        for (const ImageQuad& quad : quads) {
          for (const ImageVertex& corner : quad) EXPECT_GE(corner.position.x, kScreenCentre.x - 1e-3f);
        }
      }
    }
  }
}

// GIVEN two cards whose images take copies of one template material WHEN one card is unlocked
// THEN the draw list carries "_Amount" 0 for it and 1 for the other, and the template is untouched.
TEST(ImageTest, MaterialCopiesCarryTheirOwnFloats) {
  UiScene ui;
  const auto spriteMaterial = std::make_shared<Material>("Grey");
  spriteMaterial->SetFloat("_Amount", 0.5f);
  Image* locked = ui.ImageElement("locked", {73, 73}, {-100, 0});
  Image* unlocked = ui.ImageElement("unlocked", {73, 73}, {100, 0});
  locked->SetMaterial(spriteMaterial->Copy());
  unlocked->SetMaterial(spriteMaterial->Copy());
  locked->material()->SetFloat("_Amount", 1.0f);
  unlocked->material()->SetFloat("_Amount", 0.0f);

  const auto items = ui.canvas->DrawList();
  ASSERT_EQ(DrawnNames(items), (std::vector<std::string>{"locked", "unlocked"}));
  EXPECT_FLOAT_EQ(items[0].material->GetFloat("_Amount"), 1.0f);
  EXPECT_FLOAT_EQ(items[1].material->GetFloat("_Amount"), 0.0f);
  EXPECT_FLOAT_EQ(spriteMaterial->GetFloat("_Amount"), 0.5f);
}

struct TextCase {
  const char* name;
  std::string text;
  TextAlignment alignment;
  std::vector<Rect> boxes;  // in the element's own space
};

// GIVEN a 300 × 100 text at font size 40 (lines 48 high, characters 20 wide headless) WHEN it is
// laid out THEN it breaks at '\n' and its lines sit where the alignment puts them.
TEST(TextTest, LinesBreakAndFollowTheAlignment) {
  const TextCase cases[] = {
      {"middle centre", "STAGE\n1", TextAlignment::MiddleCenter, {{-50, 0, 100, 48}, {-10, -48, 20, 48}}},
      {"upper left", "STAGE\n1", TextAlignment::UpperLeft, {{-150, 2, 100, 48}, {-150, -46, 20, 48}}},
      {"lower right", "STAGE\n1", TextAlignment::LowerRight, {{50, -2, 100, 48}, {130, -50, 20, 48}}},
      {"characters, not bytes", "ÉTÉ", TextAlignment::MiddleCenter, {{-30, -24, 60, 48}}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    auto* text = ui.Element("levelText", {300, 100})->gameObject().AddComponent<Text>();
    text->SetText(c.text);
    text->SetFontSize(40);
    text->SetAlignment(c.alignment);

    const auto items = ui.canvas->DrawList();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items.front().lines.size(), c.boxes.size());
    for (std::size_t index = 0; index < c.boxes.size(); ++index) {
      ExpectRectNear(items.front().lines[index].box, c.boxes[index]);
    }
  }
}

// GIVEN a measure of its own set in one engine WHEN that engine ends and another starts THEN the
// new engine's texts measure with the headless advances again.
TEST(TextTest, GivenAMeasureSet_WhenANewEngineStarts_ThenItMeasuresHeadless) {
  {
    const UiScene ui;
    Text::SetMeasure([](std::string_view, float) { return 7.0f; });
    EXPECT_EQ(Text::Measure("STAGE", 40.0f), 7.0f);
  }
  const UiScene ui;
  EXPECT_EQ(Text::Measure("STAGE", 40.0f), 5 * 20.0f);
}

}  // namespace
}  // namespace engine
