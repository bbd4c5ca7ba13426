/*
 * Describes the packed suitcase as layers of simple shapes, laid from back to front, and sets it
 * on a sky tile for the application's icon. The two figure functions fix positions in their own
 * units, with y upwards, and paint nothing themselves. Pixels appear when PaintAppIcon scales the
 * icon to the wanted size and paints it on a surface, while AppIconSvg writes the same figure as
 * text. A change to a layer of the suitcase therefore shows in both forms of the icon.
 */
#include "content/sprites/Logo.h"

#include "content/sprites/Palette.h"

using namespace paint::figure;
using paint::Vector2;

namespace {

// A heart `size` wide centred on `centre`: two lobes over a rounded point, as paint::Heart.
std::vector<Shape> HeartShapes(Vector2 centre, float size) {
  // The offsets below are drawn for a size of 36. At the suitcase's 44, `u` is about 1.22 and a
  // lobe's radius grows from 11 to about 13.4.
  const float u = size / 36.0f;
  return {Disc{centre + u * Vector2(-8.0f, 6.0f), 11.0f * u}, Disc{centre + u * Vector2(8.0f, 6.0f), 11.0f * u},
          Corners{{centre + u * Vector2(-17.0f, 1.0f), centre + u * Vector2(17.0f, 1.0f), centre + u * Vector2(0.0f, -18.0f)},
                  1.5f * u}};
}

}  // namespace

paint::Figure SuitcaseFigure() {
  paint::Figure suitcase;
  suitcase.Add({{Box{{120.0f, 14.0f}, {92.0f, 5.0f}, 5.0f}}, Plain(palette::kShadow), 0.0f, {0.0f, 0.0f}, 8.0f});
  // The handle comes before the body, which then hides its lower end: the handle starts at y 139.5
  // and the body reaches up to 154.
  suitcase.AddOutlined({Band{{{120.0f, 158.5f}, {29.0f, 19.0f}, 12.0f}, 7.0f}}, Plain(palette::kLeather.lip), palette::kInk, 3.5f);
  suitcase.AddOutlined({Box{{120.0f, 88.0f}, {100.0f, 66.0f}, 24.0f}},
                       {palette::kLeather.bottom, palette::kLeather.top, 22.0f, 154.0f}, palette::kInk, 3.5f);
  suitcase.Add({{Line{{22.0f, 126.0f}, {218.0f, 126.0f}, 1.6f}}, Plain({0.17f, 0.21f, 0.36f, 0.45f})});
  suitcase.Add({{Box{{72.0f, 88.0f}, {9.0f, 66.0f}, 0.0f}, Box{{168.0f, 88.0f}, {9.0f, 66.0f}, 0.0f}}, Plain(palette::kLeather.lip)});
  suitcase.AddOutlined({Box{{72.0f, 126.0f}, {12.0f, 8.0f}, 3.0f}, Box{{168.0f, 126.0f}, {12.0f, 8.0f}, 3.0f}},
                       {palette::kGold.bottom, palette::kGold.top, 118.0f, 134.0f}, palette::kInk, 2.5f);
  suitcase.Add({{Line{{36.0f, 136.0f}, {36.0f, 100.0f}, 4.0f}}, Plain({1.0f, 1.0f, 1.0f, 0.4f})});
  suitcase.AddOutlined(HeartShapes({120.0f, 72.0f}, 44.0f), Plain(palette::kPink.bottom), palette::kWhite, 4.0f);
  return suitcase;
}

paint::Figure AppIconFigure() {
  constexpr float kCentre = 0.5f * kAppIconUnits;
  paint::Figure icon;
  // The tile, nearly the whole square (a little room for its shadow), sky blue lighter at the top.
  icon.Add({{Box{{kCentre, kCentre + 2.0f}, {118.0f, 118.0f}, 52.0f}}, Plain(palette::kShadow), 0.0f, {0.0f, -4.0f}, 8.0f});
  icon.Add({{Box{{kCentre, kCentre + 2.0f}, {118.0f, 118.0f}, 52.0f}},
            {{0.42f, 0.72f, 0.98f, 1.0f}, {0.78f, 0.91f, 1.0f, 1.0f}, 12.0f, 244.0f}});
  // The suitcase across most of it, its 240 units of width in 212, centred with its handle.
  constexpr float kScale = 212.0f / 240.0f;
  // The offsets bring the suitcase's point (120, 100) to (128, 130), the middle of the tile. In
  // width it then runs from 22 to 234.
  icon.Include(SuitcaseFigure().Placed(kScale, {kCentre - 120.0f * kScale, kCentre - 100.0f * kScale + 2.0f}));
  return icon;
}

engine::Picture PaintAppIcon(int size) {
  paint::Surface canvas(size, size);
  // The cast matters: both sizes are integers, and dividing them as such would give a scale of 0
  // for icons under 256 pixels.
  AppIconFigure().Placed(static_cast<float>(size) / kAppIconUnits, {0.0f, 0.0f}).PaintOn(canvas);
  return {size, size, canvas.ToBytes()};
}

std::string AppIconSvg() { return AppIconFigure().ToSvg(kAppIconUnits, kAppIconUnits); }
