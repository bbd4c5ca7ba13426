// The two atlases hold every sprite the screens name, each in a place of its own of its native size,
// painted without being cut at its edges, with its edge pixels repeated into the gap around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>
#include <string>

#include "content/sprites/AtlasBuilder.h"
#include "content/sprites/Sprites.h"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;

// A pixel rectangle, half open: x and y are its lowest column and row, and x + width and y +
// height are the first ones past it. The loops and the overlap test below rely on that.
struct Region {
  int x;
  int y;
  int width;
  int height;
};

// The sprite's place in its atlas picture, in pixels; fails the test unless the uv lands on whole
// pixels.
Region RegionOf(const SpriteAtlas& atlas, const Sprite& sprite) {
  const auto w = static_cast<float>(atlas.picture().width);
  const auto h = static_cast<float>(atlas.picture().height);
  // The uv holds the low corner in x and y and the high corner in z and w. Adding 0.5 before the
  // cast rounds to the nearest pixel: a product of 36.9999 gives 37, where a bare cast would give
  // 36.
  const Region region{static_cast<int>(sprite.uv.x * w + 0.5f), static_cast<int>(sprite.uv.y * h + 0.5f),
                      static_cast<int>((sprite.uv.z - sprite.uv.x) * w + 0.5f), static_cast<int>((sprite.uv.w - sprite.uv.y) * h + 0.5f)};
  // These have to be EXPECT checks, because a gtest ASSERT returns from the function without a
  // value and this one returns a Region. The rounded corner is compared with the unrounded
  // product, so a sprite lying half a pixel off is reported.
  EXPECT_NEAR(sprite.uv.x * w, static_cast<float>(region.x), 1e-2f) << sprite.name;
  EXPECT_NEAR(sprite.uv.y * h, static_cast<float>(region.y), 1e-2f) << sprite.name;
  return region;
}

const std::uint8_t* Texel(const SpriteAtlas& atlas, int x, int y) {
  // Rows follow one another with 4 bytes per pixel, so in a picture 256 wide the pixel (3, 2)
  // starts at byte (2 * 256 + 3) * 4 = 2060. The coordinates are not range checked, and the
  // pointer leads into the atlas's own picture, so it must not outlive the atlas.
  return &atlas.picture().rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.picture().width) + static_cast<std::size_t>(x)) * 4];
}

// The atlases are built once for the suite.
class AtlasTest : public testing::Test {
 protected:
  // gtest runs this before the suite's first test and makes a new fixture object for each test, so
  // the atlases have to be static to be shared. The tests read them through pointers to const,
  // which keeps one test from changing what the next one sees.
  static void SetUpTestSuite() {
    interfaceAtlas = BuildInterfaceAtlas();
    handbookAtlas = BuildHandbookAtlas();
    interface = interfaceAtlas.get();
    handbook = handbookAtlas.get();
  }
  // The plain pointers keep their old addresses after this, so nothing may read them until
  // SetUpTestSuite has run again.
  static void TearDownTestSuite() {
    interfaceAtlas.reset();
    handbookAtlas.reset();
  }
  static inline std::shared_ptr<SpriteAtlas> interfaceAtlas;
  static inline std::shared_ptr<SpriteAtlas> handbookAtlas;
  static inline const SpriteAtlas* interface = nullptr;
  static inline const SpriteAtlas* handbook = nullptr;
};

TEST_F(AtlasTest, GivenTheInterfaceAtlas_WhenBuilt_ThenEverySpriteTheScreensNameIsThereAtItsSize) {
  struct Expected {
    const char* name;
    float width;  // 0: any size
    float height;
  };
  // The guide lays its dots and hand out at these sizes; the others' sizes are the screens' to use.
  const Expected expected[] = {
      {"game_round", 28, 28},      {"game_hand", 181, 140},      {"game_hand02", 181, 140},  {"game_clunk", 220, 120},
      {"tujian_diamond", 56, 56},  {"tujian_bg05", 150, 176},    {"set_bg03", 124, 60},      {"set_bg04", 124, 60},
      {"game_tap", 0, 0},          {"game_tip", 0, 0},           {"common_btn_green", 0, 0}, {"common_btn_blue", 0, 0},
      {"common_btn_orange", 0, 0}, {"common_btn_pink", 0, 0},    {"common_btn_purple", 0, 0}, {"common_btn_grey", 0, 0},
      {"common_btn_glow", 0, 0},   {"common_panel", 0, 0},       {"common_band", 0, 0},      {"common_inset", 0, 0},
      {"common_dim", 0, 0},        {"common_bar_bg", 0, 0},      {"common_bar_fill", 0, 0},  {"common_pill", 0, 0},
      {"common_star", 0, 0},       {"common_star_grey", 0, 0},   {"common_rays", 0, 0},      {"complete_badge", 0, 0},
      {"complete_cover", 0, 0},
      {"complete_ribbon", 0, 0},   {"icon_undo", 0, 0},          {"icon_retry", 0, 0},       {"icon_skip", 0, 0},
      {"icon_handbook", 0, 0},     {"icon_settings", 0, 0},      {"icon_sound_on", 0, 0},    {"icon_sound_off", 0, 0},
      {"icon_vibrate_on", 0, 0},   {"icon_vibrate_off", 0, 0},   {"icon_video", 0, 0},       {"icon_close", 0, 0},
      {"icon_back", 0, 0},         {"icon_check", 0, 0},         {"icon_lock", 0, 0},        {"icon_star", 0, 0},
      {"icon_mail", 0, 0},         {"icon_heart", 0, 0},         {"icon_quit", 0, 0},        {"icon_plus", 0, 0},
      {"icon_motion_on", 0, 0},    {"icon_motion_off", 0, 0},
      {"ad_loading_0", 0, 0},      {"ad_loading_7", 0, 0},       {"load_logo", 0, 0},
  };
  EXPECT_EQ(interface->name(), "ui_atlas");
  for (const Expected& sprite : expected) {
    const Sprite* found = interface->GetSprite(sprite.name);
    // This must be an ASSERT, since the sprite is dereferenced next. The name in the message tells
    // which row of the table failed.
    ASSERT_NE(found, nullptr) << sprite.name;
    // Width alone decides whether the size is compared, so a row with width 0 has its height
    // ignored too.
    if (sprite.width > 0) {
      EXPECT_EQ(found->size, engine::Vector2(sprite.width, sprite.height)) << sprite.name;
    }
  }
  EXPECT_EQ(handbook->name(), "book_atlas");
  // The handbook names run without a gap from things_0 to things_40, all of one size.
  for (int type = 0; type < 41; ++type) {
    const Sprite* found = handbook->GetSprite("things_" + std::to_string(type));
    ASSERT_NE(found, nullptr) << type;
    EXPECT_EQ(found->size, engine::Vector2(110, 110)) << type;
  }
}

TEST_F(AtlasTest, GivenBothAtlases_WhenPacked_ThenEverySpriteHasAPlaceOfItsOwnOfItsSizeInsideThePicture) {
  for (const SpriteAtlas* atlas : {interface, handbook}) {
    SCOPED_TRACE(atlas->name());
    const engine::Picture& picture = atlas->picture();
    // The pixel tests index the picture from its width and height alone, so the buffer must hold
    // exactly 4 bytes for each pixel.
    ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    std::set<std::string> names;
    std::vector<Region> cells;
    for (const Sprite& sprite : atlas->sprites()) {
      EXPECT_TRUE(names.insert(sprite.name).second) << sprite.name << " twice";
      const Region r = RegionOf(*atlas, sprite);
      EXPECT_EQ(r.width, static_cast<int>(sprite.size.x)) << sprite.name;
      EXPECT_EQ(r.height, static_cast<int>(sprite.size.y)) << sprite.name;
      const int pad = paint::kAtlasPadding;
      // The padding has to fit inside the picture as well, on all four sides; a sprite flush with
      // the border would have no room for its repeated edge pixels.
      EXPECT_GE(r.x, pad) << sprite.name;
      EXPECT_GE(r.y, pad) << sprite.name;
      EXPECT_LE(r.x + r.width + pad, picture.width) << sprite.name;
      EXPECT_LE(r.y + r.height + pad, picture.height) << sprite.name;
      // The cell is the sprite with its padding on both sides. With a padding of 2, a 28 by 28
      // sprite at (10, 10) would take the cell at (8, 8) of 32 by 32.
      const Region cell{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
      for (const Region& other : cells) {
        // Two rectangles are apart when one ends at or before the start of the other on either
        // axis. The comparison is <= because cells may touch: one covering columns 0 to 31 ends at
        // 32, where the next may begin.
        const bool apart = cell.x + cell.width <= other.x || other.x + other.width <= cell.x ||
                           cell.y + cell.height <= other.y || other.y + other.height <= cell.y;
        EXPECT_TRUE(apart) << sprite.name << " overlaps another sprite or its padding";
      }
      // Added only after the comparison, so a cell is never tested against itself and each pair
      // within an atlas is tested once.
      cells.push_back(cell);
    }
  }
}

TEST_F(AtlasTest, GivenTheInterfaceSprites_WhenPainted_ThenEachShowsAndNoneIsCutOffAtItsEdge) {
  for (const Sprite& sprite : interface->sprites()) {
    SCOPED_TRACE(sprite.name);
    const Region r = RegionOf(*interface, sprite);
    int strongest = 0;
    int strongestAtEdge = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        const int alpha = Texel(*interface, x, y)[3];
        strongest = std::max(strongest, alpha);
        // The outermost ring of pixels, one wide. Paint that reaches it was probably meant to go
        // on past the canvas and was cut there.
        const bool edge = x == r.x || y == r.y || x == r.x + r.width - 1 || y == r.y + r.height - 1;
        if (edge) strongestAtEdge = std::max(strongestAtEdge, alpha);
      }
    }
    EXPECT_GE(strongest, 100);  // some are translucent: the counter pill, the rays
    // Only the backdrops (the popups' under either name, and the complete screen's), stretched over
    // the screen, fill their sprites to the edge.
    if (sprite.name != "common_dim" && sprite.name != "pop_cover" && sprite.name != "complete_cover") {
      // Not zero, so that a faint soft fringe may reach the ring: 12 of 255 is under 5 percent
      // opacity.
      EXPECT_LE(strongestAtEdge, 12);
    }
    // A nine-sliced sprite keeps something in the middle to stretch.
    EXPECT_LT(sprite.border.x + sprite.border.z, sprite.size.x);
    EXPECT_LT(sprite.border.y + sprite.border.w, sprite.size.y);
  }
}

TEST_F(AtlasTest, GivenASpriteEdge_WhenFilteredAcrossIt_ThenThePaddingRepeatsTheEdgePixels) {
  for (const Sprite& sprite : interface->sprites()) {
    SCOPED_TRACE(sprite.name);
    const Region r = RegionOf(*interface, sprite);
    // Compares all four channels, so colour must match even where alpha is 0. Linear filtering at
    // a sprite's border blends in the neighbouring texel, and a different one would show as a
    // fringe.
    const auto same = [&](int x, int y, int insideX, int insideY) {
      return std::equal(Texel(*interface, x, y), Texel(*interface, x, y) + 4, Texel(*interface, insideX, insideY));
    };
    for (int y = r.y; y < r.y + r.height; ++y) {
      // Reads one pixel outside the sprite, which needs a padding of at least 1. Only this nearest
      // ring is compared, without its corners. ASSERT stops at the first mismatch instead of
      // reporting every pixel.
      ASSERT_TRUE(same(r.x - 1, y, r.x, y)) << "left, row " << y - r.y;
      ASSERT_TRUE(same(r.x + r.width, y, r.x + r.width - 1, y)) << "right, row " << y - r.y;
    }
    for (int x = r.x; x < r.x + r.width; ++x) {
      ASSERT_TRUE(same(x, r.y - 1, x, r.y)) << "bottom, column " << x - r.x;
      ASSERT_TRUE(same(x, r.y + r.height, x, r.y + r.height - 1)) << "top, column " << x - r.x;
    }
  }
}

TEST_F(AtlasTest, GivenACopiedSprite_WhenBuilt_ThenItsPlaceHoldsItsOriginalsPixels) {
  int painted = 0;
  const std::vector<paint::SpriteRecipe> recipes = {
      {"first", 6, 5, {}, [](paint::Surface& canvas) { canvas.Fill(paint::Circle{{3.0f, 2.5f}, 2.0f}, engine::kWhite); }},
      {"clear", 4, 4, {}, {}},
      {"counted", 3, 3, {}, [&painted](paint::Surface&) { ++painted; }},
  };
  // The recipes take places 0 to 2 in the sprite list and the copies follow in the order given
  // here: again is 3, twice is 4 and empty is 5. The pairs below count on that order.
  const auto atlas = paint::BuildAtlas("copies", recipes, {{"again", "first"}, {"twice", "counted"}, {"empty", "clear"}});
  ASSERT_EQ(atlas->sprites().size(), 6u);
  // Checked before the second BuildAtlas call below, which is handed the same counting painter.
  EXPECT_EQ(painted, 1) << "an original is painted once, whatever copies it";
  for (const auto& [copy, original] : {std::pair{3, 0}, std::pair{4, 2}, std::pair{5, 1}}) {
    const Region from = RegionOf(*atlas, atlas->sprites()[static_cast<std::size_t>(original)]);
    const Region to = RegionOf(*atlas, atlas->sprites()[static_cast<std::size_t>(copy)]);
    ASSERT_EQ(to.width, from.width);
    ASSERT_EQ(to.height, from.height);
    // Folds the corner into one number, (12, 3) becoming 3012, so that a move along either axis
    // shows. Corners stay distinct as long as x is below 1000.
    EXPECT_NE(to.x + to.y * 1000, from.x + from.y * 1000) << "a place of its own";
    for (int y = 0; y < from.height; ++y) {
      for (int x = 0; x < from.width; ++x) {
        ASSERT_TRUE(std::equal(Texel(*atlas, from.x + x, from.y + y), Texel(*atlas, from.x + x, from.y + y) + 4,
                               Texel(*atlas, to.x + x, to.y + y)))
            << atlas->sprites()[static_cast<std::size_t>(copy)].name << " at " << x << ", " << y;
      }
    }
  }
  // A copy whose original is not among the recipes is refused with an exception rather than left
  // out or left blank.
  EXPECT_THROW(paint::BuildAtlas("copies", recipes, {{"lost", "missing"}}), std::invalid_argument);
}

TEST_F(AtlasTest, GivenTwoBuilds_WhenCompared_ThenThePicturesAreIdentical) {
  // Compares every byte with the suite's shared atlas, so a recipe that draws on unseeded
  // randomness, the clock or an unstable packing order would fail here.
  EXPECT_EQ(BuildInterfaceAtlas()->picture().rgba, interface->picture().rgba);
}

}  // namespace
