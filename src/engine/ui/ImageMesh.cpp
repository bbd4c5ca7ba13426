// The quads of an image: whole, nine-sliced or filled, in screen pixels with their atlas places.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.h"

namespace engine {

namespace {

// Maps points of the image's rectangle to the screen and to the sprite's region of the atlas.
class QuadBuilder {
 public:
  QuadBuilder(const Matrix4& localToScreen, Rect rect, Rect uv) : toScreen_(localToScreen), rect_(rect), uv_(uv) {}

  // A vertex at fractions (0 … 1) of the rectangle, with the matching place in the sprite.
  ImageVertex At(Vector2 fraction) const { return Vertex(rect_.min() + fraction * rect_.size(), uv_.min() + fraction * uv_.size()); }

  ImageVertex Vertex(Vector2 local, Vector2 uv) const {
    return {Vector2(toScreen_ * Vector4(local, 0.0f, 1.0f)), uv};
  }

  // The part of the rectangle `local`, drawn with the part `uv` of the atlas.
  ImageQuad Quad(Rect local, Rect uv) const {
    return {Vertex(local.min(), uv.min()), Vertex({local.xMin(), local.yMax()}, {uv.xMin(), uv.yMax()}),
            Vertex(local.max(), uv.max()), Vertex({local.xMax(), local.yMin()}, {uv.xMax(), uv.yMin()})};
  }

  const Rect& rect() const { return rect_; }
  const Rect& uv() const { return uv_; }

 private:
  Matrix4 toScreen_;
  Rect rect_;
  Rect uv_;
};

// Nine pieces: the sprite's border keeps its size in design units (shrunk evenly where the
// rectangle is smaller than two borders), the rest stretches. Empty pieces are left out.
std::vector<ImageQuad> SlicedQuads(const QuadBuilder& build, const Sprite& sprite) {
  const Rect& rect = build.rect();
  const Rect& uv = build.uv();
  float left = sprite.border.x;
  float bottom = sprite.border.y;
  float right = sprite.border.z;
  float top = sprite.border.w;
  if (left + right > rect.width) {
    const float shrink = left + right > 0.0f ? rect.width / (left + right) : 0.0f;
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > rect.height) {
    const float shrink = bottom + top > 0.0f ? rect.height / (bottom + top) : 0.0f;
    bottom *= shrink;
    top *= shrink;
  }
  const auto uvShare = [](float border, float spriteSize, float uvSize) {
    return spriteSize > 0.0f ? border / spriteSize * uvSize : 0.0f;
  };
  const float xs[] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
  const float ys[] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
  const float us[] = {uv.xMin(), uv.xMin() + uvShare(sprite.border.x, sprite.size.x, uv.width),
                      uv.xMax() - uvShare(sprite.border.z, sprite.size.x, uv.width), uv.xMax()};
  const float vs[] = {uv.yMin(), uv.yMin() + uvShare(sprite.border.y, sprite.size.y, uv.height),
                      uv.yMax() - uvShare(sprite.border.w, sprite.size.y, uv.height), uv.yMax()};
  std::vector<ImageQuad> quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      quads.push_back(build.Quad(Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                                 Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]})));
    }
  }
  return quads;
}

// Clockwise from the top: one piece per quarter the fill reaches. A quarter is worked out as the
// top-right one, sweeping from the top edge's middle toward the right edge's middle, in offsets
// from the centre where the rectangle is the square −1 … 1, then turned into place.
std::vector<ImageQuad> RadialQuads(const QuadBuilder& build, float amount) {
  std::vector<ImageQuad> quads;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float filled = std::clamp(amount * 4.0f - static_cast<float>(quarter), 0.0f, 1.0f);
    if (filled <= 0.0f) break;
    std::array<Vector2, 4> corners{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    if (filled < 1.0f) {
      const float slope = std::tan(filled * std::numbers::pi_v<float> * 0.5f);
      if (slope <= 1.0f) {
        corners[2] = corners[3] = {slope, 1.0f};  // the edge of the fill meets the top edge
      } else {
        corners[3] = {1.0f, 1.0f / slope};  // it meets the right edge
      }
    }
    ImageQuad quad;
    for (std::size_t index = 0; index < corners.size(); ++index) {
      Vector2 offset = corners[index];
      for (int turn = 0; turn < quarter; ++turn) offset = {offset.y, -offset.x};  // a quarter clockwise
      quad[index] = build.At((offset + 1.0f) * 0.5f);
    }
    quads.push_back(quad);
  }
  return quads;
}

}  // namespace

std::vector<ImageQuad> Image::BuildQuads(const Matrix4& localToScreen, Rect rect) const {
  const Sprite* sprite = this->sprite().sprite;
  const Rect uv = sprite != nullptr ? Rect::FromMinMax({sprite->uv.x, sprite->uv.y}, {sprite->uv.z, sprite->uv.w})
                                    : Rect{0.0f, 0.0f, 1.0f, 1.0f};
  const QuadBuilder build(localToScreen, rect, uv);
  switch (type()) {
    case ImageType::Simple:
      break;
    case ImageType::Sliced:
      if (sprite != nullptr) return SlicedQuads(build, *sprite);
      break;
    case ImageType::Filled:
      if (fillAmount() <= 0.0f) return {};
      if (fillMethod() == FillMethod::Radial360) return RadialQuads(build, fillAmount());
      return {build.Quad({rect.x, rect.y, rect.width * fillAmount(), rect.height},
                         {uv.x, uv.y, uv.width * fillAmount(), uv.height})};
  }
  return {build.Quad(rect, uv)};
}

}  // namespace engine
