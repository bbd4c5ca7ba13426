#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Empty pixels round each glyph's picture that its quad takes in: a glyph drawn narrower than a
// screen pixel (an 'i' in a small window) still covers pixel centres and shows, filtered, instead
// of falling between them and vanishing.
constexpr int kMargin = 3;
// Pixels between the margins of neighbouring glyphs, so that filtering and smaller mipmap levels do
// not bleed between them.
constexpr int kSpacing = 2;

}  // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
  // Read to the size the file has, not grown by doubling (a third more for DejaVu Sans).
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  std::vector<unsigned char> data;
  if (stream) {
    data.resize(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) data.clear();
  }
  return FromBytes(std::move(data), file.string());
}

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, const std::string& source) {
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(info.get(), bytes.data(), offset) == 0) {
    Log::Error("font: cannot read " + source + "; texts are not drawn (install fonts-dejavu-core)");
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(std::move(bytes), std::move(info)));
}

Font::Font(std::vector<unsigned char> data, std::unique_ptr<stbtt_fontinfo> info)
    : data_(std::move(data)), info_(std::move(info)), picture_(static_cast<std::size_t>(kPictureSize * kPictureSize), 0) {
  // stb_truetype keeps a pointer into the data it was given; the vector's buffer moved with it.
  info_->data = data_.data();
  scale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), kPixelSize);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t codePoint) {
  if (const auto found = glyphs_.find(codePoint); found != glyphs_.end()) return found->second;
  const bool known = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint)) != 0;
  Glyph glyph;
  if ((!known || !Add(codePoint, glyph)) && codePoint != U'?') return glyphs_[codePoint] = GlyphOf(U'?');
  return glyphs_[codePoint] = glyph;
}

std::vector<std::uint8_t> Font::Halve(const std::vector<std::uint8_t>& picture, int size) {
  const int half = size / 2;
  std::vector<std::uint8_t> halved(static_cast<std::size_t>(half * half));
  const auto at = [&picture, size](int x, int y) { return static_cast<int>(picture[static_cast<std::size_t>(y * size + x)]); };
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < half; ++x) {
      const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
      halved[static_cast<std::size_t>(y * half + x)] = static_cast<std::uint8_t>((sum + 2) / 4);
    }
  }
  return halved;
}

bool Font::Add(char32_t codePoint, Glyph& glyph) {
  const int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale_;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), index, scale_, scale_, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return true;  // a space: it only advances
  // The glyph's place: its bitmap with the margin round it.
  const int width = x1 - x0 + 2 * kMargin;
  const int height = y1 - y0 + 2 * kMargin;
  if (shelfX_ + kSpacing + width > kPictureSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kSpacing;
    shelfHeight_ = 0;
  }
  if (shelfY_ + kSpacing + height > kPictureSize) {
    if (!fullReported_) Log::Warning("font: the glyph picture is full; further new characters are drawn as '?'");
    fullReported_ = true;
    return false;
  }
  const int x = shelfX_ + kSpacing;
  const int y = shelfY_ + kSpacing;
  stbtt_MakeGlyphBitmap(info_.get(), &picture_[static_cast<std::size_t>((y + kMargin) * kPictureSize + x + kMargin)],
                        x1 - x0, y1 - y0, kPictureSize, scale_, scale_, index);
  shelfX_ = x + width;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++version_;
  // The place's first row (its top) is at picture row y, the smallest v.
  const auto fraction = [](int pixels) { return static_cast<float>(pixels) / static_cast<float>(kPictureSize); };
  glyph.offset = {static_cast<float>(x0 - kMargin), static_cast<float>(-y1 - kMargin)};
  glyph.size = {static_cast<float>(width), static_cast<float>(height)};
  glyph.uv = {fraction(x), fraction(y + height), fraction(x + width), fraction(y)};
  return true;
}

}  // namespace engine
