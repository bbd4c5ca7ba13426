// Painting a figure's layers on a canvas, placing a figure in another's units, and writing it as SVG.
#include "content/sprites/Figure.h"

#include <cstdio>
#include <sstream>

#include "content/sprites/Palette.h"

namespace paint {

namespace {

using namespace figure;

// Carries a figure's layers to one of three ends: pixels on a canvas, a scaled copy, or SVG text.
// For the canvas each shape becomes a distance function and a layer the nearest of them; for SVG
// each shape becomes an element inside its layer's group. Layers are handled in list order, so
// later ones lie over earlier ones in both outputs. The shape cases are lambdas joined by
// Overloaded for std::visit, so a new kind of shape does not compile until measuring, placing and
// writing all handle it.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
// Deduces the case types from the braces, since the lambdas' types cannot be written out.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// Taking the absolute value measures from the box's outline instead of its inside. With a
// half-width of 2, a point 1 outside the outline gives -1 and is in the band, while one 5 inside
// gives 3 and is not.
struct BandDistance {
  RoundedBox box;
  float halfWidth;
  float operator()(Vector2 p) const { return std::abs(box(p)) - halfWidth; }
  Bounds bounds() const { return box.bounds().Grown(halfWidth); }
};

using Measured = std::variant<RoundedBox, BandDistance, Circle, Capsule, GrownBy<Polygon>>;

// Radii and rounding are taken without the layer's `grow`, which LayerDistance subtracts once for
// the whole union.
Measured Measure(const Shape& shape) {
  return std::visit(Overloaded{
                        [](const Box& box) -> Measured { return RoundedBox{box.centre, box.half, box.radius}; },
                        [](const Band& band) -> Measured {
                          return BandDistance{{band.box.centre, band.box.half, band.box.radius}, band.halfWidth};
                        },
                        [](const Disc& disc) -> Measured { return Circle{disc.centre, disc.radius}; },
                        [](const Line& line) -> Measured { return Capsule{line.from, line.to, line.radius}; },
                        [](const Corners& corners) -> Measured { return Grow(Polygon(corners.points), corners.rounding); },
                    },
                    shape);
}

// A layer as the canvas measures it: the distance to the union of its shapes, grown and moved.
class LayerDistance {
 public:
  // Shapes are converted once here, so a distance query only has to evaluate them.
  explicit LayerDistance(const Layer& layer) : grow_(layer.grow), offset_(layer.offset) {
    for (const Shape& shape : layer.shapes) shapes_.push_back(Measure(shape));
  }
  // Moving the point back by the offset has the effect of moving the layer forward. For a disc of
  // radius 10 at the origin, grown by 3 and offset by (0, -3), the point (0, -14) becomes (0,
  // -11): 1 from the disc, less 3, gives -2, which is inside. A layer without shapes stays about
  // 1e9 away.
  float operator()(Vector2 p) const {
    const Vector2 q = p - offset_;
    float nearest = 1e9f;
    for (const Measured& shape : shapes_) nearest = std::min(nearest, std::visit([q](const auto& s) { return s(q); }, shape));
    return nearest - grow_;
  }
  Bounds bounds() const {
    // Starts inside out, so that the first shape joined replaces both corners.
    Bounds all{Vector2(1e9f), Vector2(-1e9f)};
    for (const Measured& shape : shapes_) all = Join(all, std::visit([](const auto& s) { return s.bounds(); }, shape));
    // A negative `grow` leaves the bounds unshrunk, which still encloses the layer. Softness is
    // not included; PaintOn hands it to the canvas separately.
    const Bounds grown = all.Grown(std::max(grow_, 0.0f));
    return {grown.min + offset_, grown.max + offset_};
  }

 private:
  std::vector<Measured> shapes_;
  float grow_;
  Vector2 offset_;
};

// Scales about the figure's own origin, then moves: with scale 2 and origin (10, 20), the point
// (3, 4) lands on (16, 28).
Vector2 PlacedPoint(Vector2 p, float scale, Vector2 origin) { return origin + p * scale; }
Box PlacedBox(const Box& box, float scale, Vector2 origin) {
  return {PlacedPoint(box.centre, scale, origin), box.half * scale, box.radius * scale};
}

// Points go through PlacedPoint, but radii, half-widths and rounding are lengths and only scale.
// The scale should be positive, or those lengths would turn negative.
Shape PlacedShape(const Shape& shape, float scale, Vector2 origin) {
  return std::visit(Overloaded{
                        [&](const Box& box) -> Shape { return PlacedBox(box, scale, origin); },
                        [&](const Band& band) -> Shape { return Band{PlacedBox(band.box, scale, origin), band.halfWidth * scale}; },
                        [&](const Disc& disc) -> Shape { return Disc{PlacedPoint(disc.centre, scale, origin), disc.radius * scale}; },
                        [&](const Line& line) -> Shape {
                          return Line{PlacedPoint(line.from, scale, origin), PlacedPoint(line.to, scale, origin), line.radius * scale};
                        },
                        [&](const Corners& corners) -> Shape {
                          Corners placed{{}, corners.rounding * scale};
                          for (const Vector2 point : corners.points) placed.points.push_back(PlacedPoint(point, scale, origin));
                          return placed;
                        },
                    },
                    shape);
}

// A number for an SVG attribute: at most two decimals, no trailing zeros.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  // The two decimals guarantee a point, so stripping zeros stops there at the latest: "100.00"
  // becomes "100." and then "100", not "1".
  std::string number(text);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  return number == "-0" ? "0" : number;
}

// Rounds to the nearest byte: 0.5 gives 128, written 80. The clamp keeps each channel to two
// digits, so the text fits its 8 characters with the terminator. Alpha is left out, as ToSvg
// writes it as an opacity.
std::string Hex(Color color) {
  const auto byte = [](float value) { return static_cast<unsigned>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

// The SVG element of `shape` grown by `grow`, painted in `paint` (its fill, or the stroke of a band
// or a line).
std::string Element(const Shape& shape, float grow, const std::string& paint) {
  std::ostringstream out;
  // Growing adds to the corner radius as well, which keeps the new outline parallel to the old:
  // half-width 10 and radius 3 grown by 2 give a width of 24 and an rx of 5.
  const auto rect = [&](const Box& box, float by) {
    out << "<rect x=\"" << Number(box.centre.x - box.half.x - by) << "\" y=\"" << Number(box.centre.y - box.half.y - by)
        << "\" width=\"" << Number(2.0f * (box.half.x + by)) << "\" height=\"" << Number(2.0f * (box.half.y + by)) << "\" rx=\""
        << Number(box.radius + by) << "\"";
  };
  std::visit(Overloaded{
                 [&](const Box& box) {
                   rect(box, grow);
                   out << "/>";
                 },
                 [&](const Band& band) {
                   // The rectangle stays ungrown because it is the band's centre line. The stroke
                   // straddles it, so its width is twice the grown half-width.
                   rect(band.box, 0.0f);
                   out << " fill=\"none\" stroke=\"" << paint << "\" stroke-width=\"" << Number(2.0f * (band.halfWidth + grow))
                       << "\" stroke-linejoin=\"round\"/>";
                 },
                 [&](const Disc& disc) {
                   out << "<circle cx=\"" << Number(disc.centre.x) << "\" cy=\"" << Number(disc.centre.y) << "\" r=\""
                       << Number(disc.radius + grow) << "\"/>";
                 },
                 [&](const Line& line) {
                   out << "<line x1=\"" << Number(line.from.x) << "\" y1=\"" << Number(line.from.y) << "\" x2=\"" << Number(line.to.x)
                       << "\" y2=\"" << Number(line.to.y) << "\" stroke=\"" << paint << "\" stroke-width=\""
                       << Number(2.0f * (line.radius + grow)) << "\" stroke-linecap=\"round\"/>";
                 },
                 [&](const Corners& corners) {
                   out << "<polygon points=\"";
                   for (std::size_t i = 0; i < corners.points.size(); ++i) {
                     out << (i > 0 ? " " : "") << Number(corners.points[i].x) << "," << Number(corners.points[i].y);
                   }
                   out << "\"";
                   // Half of the stroke falls outside the polygon's edge, so a stroke of twice the
                   // growth widens it by exactly that much, and the round joins round its corners.
                   if (corners.rounding + grow > 0.0f) {
                     out << " stroke=\"" << paint << "\" stroke-width=\"" << Number(2.0f * (corners.rounding + grow))
                         << "\" stroke-linejoin=\"round\"";
                   }
                   out << "/>";
                 },
             },
             shape);
  return out.str();
}

}  // namespace

// Adds the same shapes three times, back to front. Shadow and outline are both grown by `width`
// and the fill is not, so an opaque fill leaves just the rim of the outline showing.
void Figure::AddOutlined(const std::vector<Shape>& shapes, const Fill& fill, Color outline, float width) {
  Add({shapes, Plain(palette::kShadow), width, {0.0f, -3.0f}, 5.0f});
  Add({shapes, Plain(outline), width});
  Add({shapes, fill});
}

// `other` must be a different figure, since a vector cannot insert a range of its own elements.
void Figure::Include(const Figure& other) { layers_.insert(layers_.end(), other.layers_.begin(), other.layers_.end()); }

Figure Figure::Placed(float scale, Vector2 origin) const {
  Figure placed;
  for (const Layer& layer : layers_) {
    // The offset is a displacement, so it scales without the origin. The gradient's ends are
    // heights and need both: with scale 0.5 and origin.y 100, a `from` of 40 becomes 120.
    Layer moved{{}, layer.fill, layer.grow * scale, layer.offset * scale, layer.softness * scale};
    moved.fill.from = origin.y + layer.fill.from * scale;
    moved.fill.to = origin.y + layer.fill.to * scale;
    for (const Shape& shape : layer.shapes) moved.shapes.push_back(PlacedShape(shape, scale, origin));
    placed.Add(std::move(moved));
  }
  return placed;
}

void Figure::PaintOn(Surface& canvas) const {
  for (const Layer& layer : layers_) {
    const LayerDistance shape(layer);
    // A crisp layer still gets an edge one pixel wide. As a unit is a pixel here, a figure is
    // resized with Placed() before painting, which leaves that edge its width.
    const float softness = std::max(layer.softness, 1.0f);
    if (layer.fill.bottom == layer.fill.top) {
      canvas.Fill(shape, paint::Solid{layer.fill.bottom}, softness);
    } else {
      canvas.Fill(shape, Vertical{layer.fill.bottom, layer.fill.top, layer.fill.from, layer.fill.to}, softness);
    }
  }
}

// Definitions and drawing are collected apart in one pass, because the document puts all gradients
// and filters ahead of the groups. The layer's index makes their ids unique.
std::string Figure::ToSvg(int width, int height) const {
  std::ostringstream defs;
  std::ostringstream body;
  for (std::size_t index = 0; index < layers_.size(); ++index) {
    const Layer& layer = layers_[index];
    const std::string id = std::to_string(index);
    std::string paint = Hex(layer.fill.bottom);
    // A solid layer is drawn opaque and made see-through as a whole, so that where its shapes
    // overlap it is no darker: the union the canvas paints.
    float opacity = layer.fill.bottom.a;
    if (layer.fill.bottom != layer.fill.top) {
      defs << "<linearGradient id=\"fill" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" << Number(layer.fill.from)
           << "\" x2=\"0\" y2=\"" << Number(layer.fill.to) << "\"><stop offset=\"0\" stop-color=\"" << Hex(layer.fill.bottom)
           << "\" stop-opacity=\"" << Number(layer.fill.bottom.a) << "\"/><stop offset=\"1\" stop-color=\"" << Hex(layer.fill.top)
           << "\" stop-opacity=\"" << Number(layer.fill.top.a) << "\"/></linearGradient>";
      paint = "url(#fill" + id + ")";
      // The gradient's stops already carry their alphas, so a group opacity would apply
      // transparency twice.
      opacity = 1.0f;
    }
    body << "<g fill=\"" << paint << "\"";
    if (opacity < 1.0f) body << " opacity=\"" << Number(opacity) << "\"";
    if (layer.offset != Vector2(0.0f)) body << " transform=\"translate(" << Number(layer.offset.x) << " " << Number(layer.offset.y) << ")\"";
    if (layer.softness > 0.0f) {
      // A Gaussian blur as steep at the edge as the canvas's soft edge: σ = softness / √(2π).
      defs << "<filter id=\"soft" << id << "\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" << width << "\" height=\""
           << height << "\"><feGaussianBlur stdDeviation=\"" << Number(layer.softness * 0.3989f) << "\"/></filter>";
      // Set on the group, the filter blurs the layer's shapes together, with no seams where they
      // overlap. The shadow of AddOutlined, soft across 5, gets a deviation of 1.99.
      body << " filter=\"url(#soft" << id << ")\"";
    }
    body << ">";
    // The paint is passed along because the group sets only the fill, and strokes have to name it
    // themselves.
    for (const Shape& shape : layer.shapes) body << Element(shape, layer.grow, paint);
    body << "</g>\n";
  }
  std::ostringstream svg;
  // SVG's y axis points down and the figure's up, so one outer matrix maps y to height - y (10
  // becomes 54 at height 64) and the shapes keep their own coordinates.
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width
      << " " << height << "\">\n<defs>" << defs.str() << "</defs>\n"
      << "<g transform=\"matrix(1 0 0 -1 0 " << height << ")\">\n"
      << body.str() << "</g>\n</svg>\n";
  return svg.str();
}

}  // namespace paint
