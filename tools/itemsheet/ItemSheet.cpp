// itemsheet: writes a PNG contact sheet of the 41 furniture models, each upright and upside down
// (as a flipped stack shows it) from the game camera's pitch, over a floor tile, with its type
// number and display name, to look at them all at once (docs/items.png).
#include <CLI/CLI.hpp>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/Tables.h"
#include "content/models/Furniture.h"
#include "content/models/ItemPicture.h"
#include "content/models/Models.h"
#include "rules/LevelTables.h"

namespace {

// An RGB image, top row first, as PNG files are.
struct Sheet {
  // Sizes in pixels; the index arithmetic in Over needs `rgb` to keep exactly width * height * 3
  // bytes.
  int width;
  int height;
  std::vector<std::uint8_t> rgb;

  // Puts `shade` in all three channels, so the ground is a grey. The sizes are widened before they
  // are multiplied, so that the product is not computed in int.
  Sheet(int w, int h, std::uint8_t shade)
      : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, shade) {}

  // Lays `color` over the pixel at (x, y), y counted from the top, covering `alpha` of it.
  void Over(int x, int y, engine::Color color, float alpha) {
    // Drops pixels outside the sheet, so a caller may draw across an edge, as a label wider than
    // the sheet does; without this the index below would leave `rgb`.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* pixel =
        &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
      // Mixes by `alpha`, which must be 0 … 1 for the result to fit a byte: a channel byte of 51
      // over 236 at alpha 0.5 gives 143.5, stored as 144.
      const float value = static_cast<float>(engine::ChannelByte(channels[c])) * alpha +
                          static_cast<float>(pixel[c]) * (1.0f - alpha);
      // The cast cuts off the fraction, so the added half makes it round to the nearest byte; 255
      // still stays 255.
      pixel[c] = static_cast<std::uint8_t>(value + 0.5f);
    }
  }
};

// Text in one font at one size.
class Lettering {
 public:
  // The font's bytes are moved into the member before stb_truetype sees them, because `info_`
  // keeps pointing into them for every later call.
  Lettering(std::vector<unsigned char> font, float pixels) : font_(std::move(font)) {
    ok_ = stbtt_InitFont(&info_, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0)) != 0;
    scale_ = ok_ ? stbtt_ScaleForPixelHeight(&info_, pixels) : 0.0f;
    int ascent = 0;
    if (ok_) stbtt_GetFontVMetrics(&info_, &ascent, nullptr, nullptr);
    // Pixels from the top of a line down to its baseline, from which stb_truetype measures glyph
    // offsets.
    ascent_ = static_cast<int>(static_cast<float>(ascent) * scale_);
  }
  bool ok() const { return ok_; }

  // Adds the advances in font units and scales the sum once, so that rounding does not build up
  // letter by letter. Kerning is left out here and in Write alike; the two must agree for the text
  // to be centred.
  int Width(const std::string& text) const {
    int advance = 0;
    int sum = 0;
    for (const char letter : text) {
      stbtt_GetCodepointHMetrics(&info_, static_cast<unsigned char>(letter), &advance, nullptr);
      sum += advance;
    }
    return static_cast<int>(static_cast<float>(sum) * scale_);
  }

  // Writes `text` (plain ASCII) with its top at `top`, centred on `centre`.
  void Write(Sheet& sheet, const std::string& text, int centre, int top, engine::Color color) const {
    // The pen position keeps its fraction from letter to letter; it is cut to a whole pixel only
    // where a glyph is drawn.
    float x = static_cast<float>(centre - Width(text) / 2);
    for (const char letter : text) {
      const int codepoint = static_cast<unsigned char>(letter);
      int w = 0;
      int h = 0;
      int dx = 0;
      int dy = 0;
      // `dy` runs from the baseline to the bitmap's top row and is negative for a glyph that rises
      // above it, hence top + ascent_ + dy. A space has no bitmap: w and h stay 0 and the loops
      // draw nothing.
      unsigned char* bitmap = stbtt_GetCodepointBitmap(&info_, scale_, scale_, codepoint, &w, &h, &dx, &dy);
      for (int y = 0; y < h; ++y) {
        for (int column = 0; column < w; ++column) {
          const float alpha = static_cast<float>(bitmap[y * w + column]) / 255.0f;
          if (alpha > 0.0f) sheet.Over(static_cast<int>(x) + dx + column, top + ascent_ + dy + y, color, alpha);
        }
      }
      // stb_truetype allocates each bitmap for the caller, so it is released once per letter;
      // null, as for a space, is accepted.
      stbtt_FreeBitmap(bitmap, nullptr);
      int advance = 0;
      stbtt_GetCodepointHMetrics(&info_, codepoint, &advance, nullptr);
      x += static_cast<float>(advance) * scale_;
    }
  }

 private:
  // Must stay unchanged while `info_` is in use, since that points into these bytes.
  std::vector<unsigned char> font_;
  stbtt_fontinfo info_{};
  float scale_ = 0.0f;
  int ascent_ = 0;
  bool ok_ = false;
};

// Lays a picture (bottom row first) with its top-left corner at (left, top).
void Place(Sheet& sheet, const std::vector<engine::Color>& picture, int size, int left, int top) {
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const engine::Color& c =
          picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
      // Turns the rows over: with size 180 and top 14, picture row 0 lands on sheet row 193 and
      // row 179 on row 14. Clear pixels are skipped and half-clear ones blended, so the floor
      // drawn earlier shows through.
      if (c.a > 0.0f) sheet.Over(left + x, top + size - 1 - y, c, c.a);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes a contact sheet of the furniture models as a PNG file."};
  std::string output;
  int size = 180;
  float pitch = 60.0f;
  app.add_option("PNG", output, "the file to write")->required();
  app.add_option("--size", size, "pixels across each picture")->check(CLI::Range(32, 512));
  app.add_option("--pitch", pitch, "degrees the view looks down")->check(CLI::Range(20.0f, 90.0f));
  std::vector<int> types;
  // Types are drawn in the order given, and one named twice gets two cells.
  app.add_option("--type", types, "only these item types (all when none is given)")
      ->check(CLI::Range(0, models::kFurnitureTypes - 1));
  CLI11_PARSE(app, argc, argv);

  std::ifstream fontFile(FLIPCASE_SHEET_FONT, std::ios::binary);
  const Lettering lettering(std::vector<unsigned char>(std::istreambuf_iterator<char>(fontFile), {}), 20.0f);
  if (!lettering.ok()) {
    std::fprintf(stderr, "itemsheet: cannot read the font %s\n", FLIPCASE_SHEET_FONT);
    return 1;
  }
  const TypeOrderTable order = ReadTypeOrderTable(TypeOrderTableText(), models::kFurnitureTypes);
  // Also keeps `count` above 0, and so `columns`, by which the row count is divided.
  if (types.empty()) {
    for (int type = 0; type < models::kFurnitureTypes; ++type) types.push_back(type);
  }

  constexpr int kColumns = 6;
  constexpr int kGap = 14;
  constexpr int kLabel = 28;
  // One gap before the upright picture, one between the two and one after the second. The height
  // holds only the gap above, so the sheet adds a last one at the bottom.
  const int cellWidth = 2 * size + 3 * kGap;
  const int cellHeight = size + kLabel + kGap;
  const int count = static_cast<int>(types.size());
  const int columns = std::min(kColumns, count);
  // Rounds up: 41 types in 6 columns take (41 + 5) / 6 = 7 rows. At size 180 a cell is 402 x 222,
  // and the sheet 2412 x 1568.
  const int rows = (count + columns - 1) / columns;
  Sheet sheet(columns * cellWidth, rows * cellHeight + kGap, 236);
  for (int place = 0; place < count; ++place) {
    const int type = types[static_cast<std::size_t>(place)];
    const int left = (place % columns) * cellWidth + kGap;
    const int top = (place / columns) * cellHeight + kGap;
    const auto mesh = models::ItemMesh(type);
    for (const bool upsideDown : {false, true}) {
      const int x = left + (upsideDown ? size + kGap : 0);
      for (int y = top; y < top + size; ++y) {
        // The opaque floor has to be laid first, because Place blends the model over what is
        // already there.
        for (int column = x; column < x + size; ++column) sheet.Over(column, y, {0.86f, 0.83f, 0.79f, 1.0f}, 1.0f);
      }
      Place(sheet, models::PictureOf(*mesh, size, 4, {pitch, upsideDown}), size, x, top);
    }
    const std::string label = std::to_string(type) + "  " + order.displayName[static_cast<std::size_t>(type)];
    // Centred on the middle of the pair: at size 180 that is 14 + 180 + 7 = 201, half of the 402
    // pixel cell.
    lettering.Write(sheet, label, left + size + kGap / 2, top + size + 2, {0.2f, 0.2f, 0.25f, 1.0f});
  }
  // The last argument is the bytes from one row to the next; rows are packed without padding, so
  // it is width * 3.
  if (stbi_write_png(output.c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3) == 0) {
    std::fprintf(stderr, "itemsheet: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s (%d × %d)\n", output.c_str(), sheet.width, sheet.height);
  return 0;
}
