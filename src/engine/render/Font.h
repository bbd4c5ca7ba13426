// The interface font: a TrueType file (DejaVu Sans) whose glyphs are drawn with stb_truetype into
// one coverage picture as texts first need them, at one pixel size, and scaled to every font size.
// The picture's version changes when glyphs are added, so the renderer uploads it only then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/InterfaceBatch.h"

struct stbtt_fontinfo;

namespace engine {

class Font final : public GlyphSource {
 public:
  static constexpr float kPixelSize = 64.0f;  // glyphs are drawn this many pixels tall (em)
  static constexpr int kPictureSize = 1024;   // the coverage picture is this many pixels square

  // The font in `file`, read into one buffer of its size; nullptr, with a log line, when it cannot
  // be read.
  static std::unique_ptr<Font> Load(const std::filesystem::path& file);
  // The font whose file is `bytes` (kept as the one buffer stb_truetype reads from); nullptr, with
  // a log line naming `source`, when they are no TrueType font.
  static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> bytes, const std::string& source);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float pixelSize() const override { return kPixelSize; }
  float ascent() const override { return ascent_; }
  float descent() const override { return descent_; }
  // A glyph the font lacks, or that no longer fits the picture, is drawn as '?'.
  const Glyph& GlyphOf(char32_t codePoint) override;

  // Coverage bytes, kPictureSize × kPictureSize, row by row; row 0 is at v = 0.
  const std::vector<std::uint8_t>& picture() const { return picture_; }
  // A square coverage picture of `size` (even) at half the size, each byte the mean of four: the
  // next mipmap level, made here because generating them on the GPU is slow on software GL.
  static std::vector<std::uint8_t> Halve(const std::vector<std::uint8_t>& picture, int size);
  std::uint64_t version() const { return version_; }

 private:
  Font(std::vector<unsigned char> data, std::unique_ptr<stbtt_fontinfo> info);
  // Draws the glyph into the picture; false when it has no room left.
  bool Add(char32_t codePoint, Glyph& glyph);

  std::vector<unsigned char> data_;  // the file, which stb_truetype reads from
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 1.0f;  // font units to pixels
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> picture_;
  std::uint64_t version_ = 0;
  int shelfX_ = 0;  // where the next glyph goes: along a shelf of the picture
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool fullReported_ = false;
};

}  // namespace engine
