// atlassheet: writes contact sheets of the game's two sprite atlases into a folder as PNG files, to
// look at them: each atlas over a checkerboard with every sprite's place outlined
// (ui_atlas.png, book_atlas.png), and the nine-sliced sprites stretched to a few sizes
// (ui_atlas_sliced.png). Prints every sprite's name, size, border and place.
#include <CLI/CLI.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/models/ItemPicture.h"
#include "content/models/Models.h"
#include "content/sprites/Sprites.h"

namespace {

// An RGB image, top row first, as PNG files are.
struct Sheet {
  int width;
  int height;
  // Three bytes a pixel, rows packed without padding, so a row is width * 3 bytes long; At() and
  // Write() both count on that.
  std::vector<std::uint8_t> rgb;

  // The sheet starts black. The sizes are widened before they are multiplied, so the byte count is
  // not worked out in int.
  Sheet(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0) {}

  // Takes y from the bottom, as the atlas pictures are laid out, and turns it into a row from the
  // top: in a sheet 4 high, y 0 is row 3. It checks no bounds, so callers must keep x and y inside
  // the sheet.
  std::uint8_t* At(int x, int yFromBottom) {
    return &rgb[(static_cast<std::size_t>(height - 1 - yFromBottom) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
  }
  // Lays `rgba` (straight alpha) over the pixel.
  void Over(int x, int y, const std::uint8_t* rgba) {
    // Outlines run one pixel outside their sprites, so a sprite at the atlas's edge asks for x =
    // -1 or x = width; such pixels are skipped.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* pixel = At(x, y);
    // Alpha 255 replaces the pixel and 0 leaves it as it was. A channel of 230 at alpha 160 over a
    // shade of 120 gives (230 * 160 + 120 * 95) / 255 = 189.
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((rgba[c] * rgba[3] + pixel[c] * (255 - rgba[3])) / 255);
  }
  // Overwrites every pixel, so it has to run before anything is laid over the sheet.
  void Checkerboard(int cell) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // With cells of 8, pixels 0 to 7 both ways are the darker shade and x = 8, y = 0 starts a
        // lighter cell.
        const std::uint8_t shade = ((x / cell + y / cell) % 2 == 0) ? 120 : 150;
        std::fill_n(At(x, y), 3, shade);
      }
    }
  }
  bool Write(const std::filesystem::path& path) const {
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
  }
};

// Rows are taken as the picture stores them, without the flip of Sheet::At(). The pointer reaches
// into the picture's own bytes, so it holds only as long as the picture does, and x and y must lie
// inside it.
const std::uint8_t* Texel(const engine::Picture& picture, int x, int y) {
  return &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4];
}

// Where a sprite's lower-left pixel sits in its atlas picture.
void Origin(const engine::SpriteAtlas& atlas, const engine::Sprite& sprite, int* x, int* y) {
  *x = static_cast<int>(sprite.uv.x * static_cast<float>(atlas.picture().width) + 0.5f);
  *y = static_cast<int>(sprite.uv.y * static_cast<float>(atlas.picture().height) + 0.5f);
}

// The sheet has the atlas's own size, so a sprite's place in the PNG is its place in the atlas.
// Outlines come last, or the sprites would cover them.
Sheet ContactSheet(const engine::SpriteAtlas& atlas) {
  const engine::Picture& picture = atlas.picture();
  Sheet sheet(picture.width, picture.height);
  sheet.Checkerboard(8);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) sheet.Over(x, y, Texel(picture, x, y));
  }
  // Partly transparent, so a neighbouring sprite's pixels still show through the line.
  const std::uint8_t outline[4] = {230, 40, 160, 160};
  for (const engine::Sprite& sprite : atlas.sprites()) {
    int x0 = 0;
    int y0 = 0;
    Origin(atlas, sprite, &x0, &y0);
    const int w = static_cast<int>(sprite.size.x);
    const int h = static_cast<int>(sprite.size.y);
    // The frame lies just outside the sprite: one 4 wide at x0 = 10 gets x 9 to 14 here, corners
    // included. The upright sides below leave the corners out, as blending them twice would make
    // them stronger.
    for (int x = x0 - 1; x <= x0 + w; ++x) {
      sheet.Over(x, y0 - 1, outline);
      sheet.Over(x, y0 + h, outline);
    }
    for (int y = y0; y < y0 + h; ++y) {
      sheet.Over(x0 - 1, y, outline);
      sheet.Over(x0 + w, y, outline);
    }
  }
  return sheet;
}

// The source pixel of a nine-sliced drawing `size` long at `at`, for a sprite `native` long with
// borders `low` and `high`.
int SliceSource(int at, int size, int native, int low, int high) {
  // The borders keep their pixels one to one and only the middle stretches. For size 20, native 10
  // and borders of 3, at = 2 gives 2, at = 17 gives 7, and at = 10 gives 3 + 7 * 4 / 14 = 5.
  if (at < low) return at;
  if (at >= size - high) return native - (size - at);
  return low + (at - low) * (native - low - high) / std::max(size - low - high, 1);
}

// Every sprite with a border, nine-sliced at its native size, twice as wide, and wider and taller.
Sheet SlicedSheet(const engine::SpriteAtlas& atlas) {
  constexpr int kMargin = 16;
  // Points into the atlas's own sprite list, so the atlas must outlive this function's work.
  std::vector<const engine::Sprite*> sliced;
  for (const engine::Sprite& sprite : atlas.sprites()) {
    if (sprite.border != engine::Vector4(0.0f)) sliced.push_back(&sprite);
  }
  // Must match the drawing below: each sprite gets a row as high as its tallest variant, 8/5 of
  // its height, and a margin. The width is 1 + 2 + 1.5 = 4.5 sprite widths with four margins, so a
  // sprite 20 wide needs 90 + 64 = 154 pixels.
  int height = kMargin;
  int width = 0;
  for (const engine::Sprite* sprite : sliced) {
    height += static_cast<int>(sprite->size.y * 1.6f) + kMargin;
    width = std::max(width, static_cast<int>(sprite->size.x * 4.5f) + 4 * kMargin);
  }
  Sheet sheet(width, height);
  sheet.Checkerboard(8);
  // The upper edge of the current row, counted from the bottom; rows go down the sheet in atlas
  // order.
  int top = height - kMargin;
  for (const engine::Sprite* sprite : sliced) {
    int x0 = 0;
    int y0 = 0;
    Origin(atlas, *sprite, &x0, &y0);
    const int w = static_cast<int>(sprite->size.x);
    const int h = static_cast<int>(sprite->size.y);
    // Borders 0 and 2 are the low and high ends across, 1 and 3 the low and high ends upwards.
    const int border[4] = {static_cast<int>(sprite->border.x), static_cast<int>(sprite->border.y),
                           static_cast<int>(sprite->border.z), static_cast<int>(sprite->border.w)};
    int left = kMargin;
    // A sprite of 20 by 10 is drawn at 20 by 10, 40 by 10 and 30 by 16.
    for (const auto& [sw, sh] : {std::pair{w, h}, std::pair{2 * w, h}, std::pair{w * 3 / 2, h * 8 / 5}}) {
      for (int y = 0; y < sh; ++y) {
        const int sy = SliceSource(y, sh, h, border[1], border[3]);
        for (int x = 0; x < sw; ++x) {
          const int sx = SliceSource(x, sw, w, border[0], border[2]);
          // Taking sh off top lines up the upper edges of the three variants, whatever their
          // heights.
          sheet.Over(left + x, top - sh + y, Texel(atlas.picture(), x0 + sx, y0 + sy));
        }
      }
      left += sw + kMargin;
    }
    // The same step that the height was summed from, so the last row ends one margin above the
    // bottom.
    top -= static_cast<int>(static_cast<float>(h) * 1.6f) + kMargin;
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes contact sheets of the game's sprite atlases as PNG files."};
  std::string folder;
  app.add_option("DIR", folder, "folder to write the PNG files into (made if missing)")->required();
  CLI11_PARSE(app, argc, argv);

  std::error_code error;
  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "atlassheet: cannot make the folder %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  // Both atlases have to live to the end of main: the sheets hold their own pixels, but the
  // listing at the end reads the sprites again.
  const auto interface = BuildInterfaceAtlas();
  const auto handbook = BuildHandbookAtlas(models::ItemPicturePainter(models::ItemMeshes()));
  const std::filesystem::path base(folder);
  const std::pair<std::filesystem::path, Sheet> sheets[] = {
      {base / "ui_atlas.png", ContactSheet(*interface)},
      {base / "ui_atlas_sliced.png", SlicedSheet(*interface)},
      {base / "book_atlas.png", ContactSheet(*handbook)},
  };
  // The sheets are all painted by now. The first failed write ends the run without the listing,
  // and files written before it stay.
  for (const auto& [path, sheet] : sheets) {
    if (!sheet.Write(path)) {
      std::fprintf(stderr, "atlassheet: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s (%d × %d)\n", path.c_str(), sheet.width, sheet.height);
  }
  for (const auto* atlas : {interface.get(), handbook.get()}) {
    std::printf("%s: %d × %d pixels, %zu sprites\n", atlas->name().c_str(), atlas->picture().width, atlas->picture().height,
                atlas->sprites().size());
    for (const engine::Sprite& sprite : atlas->sprites()) {
      int x = 0;
      int y = 0;
      // The printed place counts from the atlas's bottom. In an image viewer that counts from the
      // top, the sprite's upper edge is at height - y - sprite height.
      Origin(*atlas, sprite, &x, &y);
      std::printf("  %-20s %4.0f × %-4.0f border %2.0f %2.0f %2.0f %2.0f  at %4d %4d\n", sprite.name.c_str(), sprite.size.x,
                  sprite.size.y, sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w, x, y);
    }
  }
  return 0;
}
