#include "engine/render/InterfaceBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/media/Material.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The next code point of UTF-8 `text` from `at`, which moves past it; a broken sequence reads as
// U+FFFD, one byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return 0xFFFD;
  }
  char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
  for (int index = 1; index < length; ++index) {
    const unsigned char next = byte(at + static_cast<std::size_t>(index));
    if ((next & 0xC0u) != 0x80u) {
      ++at;
      return 0xFFFD;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  at += static_cast<std::size_t>(length);
  return code;
}


class MeshWriter {
 public:
  explicit MeshWriter(InterfaceMesh& mesh) : mesh_(mesh) {}

  // Appends one quad (corners in ImageQuad order), opening a new batch when the atlas or the clip
  // changes.
  void Quad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs, Color color, float amount,
            InterfaceVertexKind kind, const std::shared_ptr<const SpriteAtlas>& atlas, const std::optional<Rect>& clip,
            float coverageExponent = 1.0f) {
    const bool needsAtlas = kind == InterfaceVertexKind::Image;
    InterfaceBatch* batch = mesh_.batches.empty() ? nullptr : &mesh_.batches.back();
    if (batch == nullptr || batch->clip != clip || (needsAtlas && batch->atlas && batch->atlas != atlas)) {
      mesh_.batches.push_back({nullptr, clip, mesh_.vertices.size() / 4, 0});
      batch = &mesh_.batches.back();
    }
    if (needsAtlas) batch->atlas = atlas;
    ++batch->quadCount;
    for (std::size_t corner = 0; corner < 4; ++corner) {
      InterfaceVertex vertex;
      vertex.position = positions[corner];
      vertex.uv = uvs[corner];
      vertex.color[0] = ChannelByte(color.r);
      vertex.color[1] = ChannelByte(color.g);
      vertex.color[2] = ChannelByte(color.b);
      vertex.color[3] = ChannelByte(color.a);
      vertex.amount = amount;
      vertex.kind = static_cast<float>(kind);
      vertex.coverageExponent = coverageExponent;
      mesh_.vertices.push_back(vertex);
    }
  }

 private:
  InterfaceMesh& mesh_;
};

void WriteImage(MeshWriter& writer, const DrawItem& item) {
  // An atlas whose picture was never painted draws its sprites as plain rectangles.
  const bool painted = item.atlas && item.atlas->painted();
  const float amount = item.material ? item.material->GetFloat("_Amount", 0.0f) : 0.0f;
  for (const ImageQuad& quad : item.quads) {
    std::array<Vector2, 4> positions;
    std::array<Vector2, 4> uvs;
    for (std::size_t corner = 0; corner < 4; ++corner) {
      positions[corner] = quad[corner].position;
      uvs[corner] = quad[corner].uv;
    }
    writer.Quad(positions, uvs, item.color, amount, painted ? InterfaceVertexKind::Image : InterfaceVertexKind::Plain,
                painted ? item.atlas : nullptr, item.clip);
  }
}

// The directions an outline's copies of a glyph are moved in: eight, round the compass.
constexpr std::array<Vector2, 8> kOutlineDirections{{{1.0f, 0.0f}, {0.7071068f, 0.7071068f}, {0.0f, 1.0f},
                                                     {-0.7071068f, 0.7071068f}, {-1.0f, 0.0f}, {-0.7071068f, -0.7071068f},
                                                     {0.0f, -1.0f}, {0.7071068f, -0.7071068f}}};

// The text's glyphs in `color`, every one moved by `shift` (design units).
void WriteGlyphs(MeshWriter& writer, const DrawItem& item, GlyphSource& font, Vector2 shift, Color color) {
  const float fontSize = item.text->fontSize();
  const float scale = fontSize / font.pixelSize();
  const auto toScreen = [&item](float x, float y) { return Vector2(item.localToScreen * Vector4(x, y, 0.0f, 1.0f)); };
  const float screenPixelsPerUnit = glm::length(Vector3(item.localToScreen[0]));
  const float exponent = GlyphCoverageExponent(1.0f / (scale * screenPixelsPerUnit));
  for (const TextLine& line : item.lines) {
    // The glyphs' extent, ascent to descent, centred in the line box.
    const float baseline = line.box.center().y - (font.ascent() + font.descent()) * 0.5f * scale + shift.y;
    float pen = line.box.xMin() + shift.x;
    for (std::size_t at = 0; at < line.text.size();) {
      const Glyph& glyph = font.GlyphOf(NextCodePoint(line.text, at));
      if (glyph.size.x > 0.0f && glyph.size.y > 0.0f) {
        const float left = pen + glyph.offset.x * scale;
        const float bottom = baseline + glyph.offset.y * scale;
        const float right = left + glyph.size.x * scale;
        const float top = bottom + glyph.size.y * scale;
        writer.Quad({toScreen(left, bottom), toScreen(left, top), toScreen(right, top), toScreen(right, bottom)},
                    {Vector2(glyph.uv.x, glyph.uv.y), Vector2(glyph.uv.x, glyph.uv.w), Vector2(glyph.uv.z, glyph.uv.w),
                     Vector2(glyph.uv.z, glyph.uv.y)},
                    color, 0.0f, InterfaceVertexKind::Glyph, nullptr, item.clip, exponent);
      }
      pen += glyph.advance * scale;
    }
  }
}

// A text's outline, as copies of its glyphs in the outline's colour moved round the compass by its
// width, all under the text itself (so no copy covers a neighbouring glyph); then the glyphs.
void WriteText(MeshWriter& writer, const DrawItem& item, GlyphSource& font) {
  const TextOutline& outline = item.text->outline();
  if (outline.width > 0.0f && outline.color.a > 0.0f) {
    Color color = outline.color;
    color.a *= item.color.a;
    for (const Vector2 direction : kOutlineDirections) WriteGlyphs(writer, item, font, direction * outline.width, color);
  }
  WriteGlyphs(writer, item, font, Vector2(0.0f), item.color);
}

// Each particle as a square of its size about its position, in its colour.
void WriteParticles(MeshWriter& writer, const DrawItem& item) {
  static constexpr std::array<Vector2, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  for (const Particle& particle : item.particles) {
    const Vector2 centre(particle.position);
    const float half = particle.size * 0.5f;
    std::array<Vector2, 4> positions;
    for (std::size_t corner = 0; corner < 4; ++corner) positions[corner] = centre + kCorners[corner] * half;
    writer.Quad(positions, kCorners, particle.color, 0.0f, InterfaceVertexKind::Particle, nullptr, item.clip);
  }
}

}  // namespace

float GlyphCoverageExponent(float fontPixelsPerPixel) {
  return 1.0f / (1.0f + 0.45f * std::clamp(std::log2(fontPixelsPerPixel), 0.0f, 3.0f));
}

float LineWidth(GlyphSource& font, std::string_view line, float fontSize) {
  float advance = 0.0f;
  for (std::size_t at = 0; at < line.size();) advance += font.GlyphOf(NextCodePoint(line, at)).advance;
  return advance * fontSize / font.pixelSize();
}

InterfaceMesh BuildInterfaceMesh(const std::vector<DrawItem>& items, GlyphSource* font) {
  InterfaceMesh mesh;
  MeshWriter writer(mesh);
  for (const DrawItem& item : items) {
    if (item.image != nullptr) WriteImage(writer, item);
    if (item.text != nullptr && font != nullptr) WriteText(writer, item, *font);
    if (item.effect != nullptr) WriteParticles(writer, item);
  }
  return mesh;
}

}  // namespace engine
