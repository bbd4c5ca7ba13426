// The interface's pictures: the guide's dot and hands, the clunk burst, the tap prompt, the swipe
// tip, the gem, stars, the complete badge and ribbon, light rays, the ad overlay's spinner frames
// and the loading logo.
#include <array>
#include <string_view>

#include "content/sprites/Logo.h"
#include "content/sprites/Looks.h"
#include "content/sprites/SpriteSets.h"

namespace {

using namespace paint;

// Lettering: capital strokes for the few words the pictures carry.
struct Glyph {
  float width;                               // in letter heights
  std::vector<std::array<float, 4>> lines;   // x0, y0, x1, y1 in letter heights from the bottom-left
  std::vector<std::array<float, 5>> curves;  // centre x, y, radius, from and to degrees
};

Glyph GlyphOf(char letter) {
  switch (letter) {
    case 'A': return {0.66f, {{0.0f, 0.0f, 0.33f, 1.0f}, {0.33f, 1.0f, 0.66f, 0.0f}, {0.15f, 0.36f, 0.51f, 0.36f}}, {}};
    case 'C': return {0.72f, {}, {{0.4f, 0.5f, 0.42f, 50.0f, 310.0f}}};
    case 'K': return {0.58f, {{0.06f, 0.0f, 0.06f, 1.0f}, {0.54f, 1.0f, 0.08f, 0.44f}, {0.24f, 0.6f, 0.56f, 0.0f}}, {}};
    case 'L': return {0.5f, {{0.06f, 1.0f, 0.06f, 0.0f}, {0.06f, 0.0f, 0.5f, 0.0f}}, {}};
    case 'N': return {0.62f, {{0.06f, 0.0f, 0.06f, 1.0f}, {0.06f, 1.0f, 0.56f, 0.0f}, {0.56f, 0.0f, 0.56f, 1.0f}}, {}};
    case 'P': return {0.56f, {{0.06f, 0.0f, 0.06f, 1.0f}, {0.06f, 1.0f, 0.3f, 1.0f}, {0.3f, 0.48f, 0.06f, 0.48f}},
                      {{0.3f, 0.74f, 0.26f, -90.0f, 90.0f}}};
    case 'T': return {0.6f, {{0.0f, 1.0f, 0.6f, 1.0f}, {0.3f, 1.0f, 0.3f, 0.0f}}, {}};
    case 'U': return {0.62f, {{0.06f, 1.0f, 0.06f, 0.31f}, {0.56f, 0.31f, 0.56f, 1.0f}}, {{0.31f, 0.31f, 0.25f, 180.0f, 360.0f}}};
    case '!': return {0.12f, {{0.06f, 1.0f, 0.06f, 0.34f}, {0.06f, 0.02f, 0.06f, 0.02f}}, {}};
    default: return {0.4f, {}, {}};
  }
}

// `text` centred on `centre`, letters `height` pixels high drawn with strokes `stroke` pixels thick
// on each side of their lines.
auto Word(std::string_view text, Vector2 centre, float height, float stroke) {
  constexpr float kGap = 0.22f;
  float width = 0.0f;
  for (const char letter : text) width += (GlyphOf(letter).width + kGap) * height;
  width -= kGap * height;
  Vector2 origin(centre.x - 0.5f * width, centre.y - 0.5f * height);
  Many<Capsule> lines;
  Many<Arc> curves;
  for (const char letter : text) {
    const Glyph glyph = GlyphOf(letter);
    for (const auto& [x0, y0, x1, y1] : glyph.lines) {
      lines.Add(Capsule{origin + height * Vector2(x0, y0), origin + height * Vector2(x1, y1), stroke});
    }
    for (const auto& [x, y, radius, from, to] : glyph.curves) {
      curves.Add(Arc{origin + height * Vector2(x, y), radius * height, 2.0f * stroke, from, to});
    }
    origin.x += (glyph.width + kGap) * height;
  }
  return Union(std::move(lines), std::move(curves));
}

// The guide's hand, pointing up and to the left with its fingertip at `tip`: a white glove with a
// blue cuff, outlined in ink.
void PaintHand(Surface& canvas, Vector2 tip, float scale) {
  const auto place = [&](auto shape) { return Move(Turn(std::move(shape), {0.0f, 0.0f}, 45.0f, scale), tip); };
  const Sampled hand(place(Union(Capsule{{0.0f, -9.0f}, {0.0f, -58.0f}, 9.0f},
                                RoundedBox{{12.0f, -84.0f}, {22.0f, 26.0f}, 13.0f},
                                Capsule{{15.0f, -58.0f}, {15.0f, -66.0f}, 8.0f},
                                Capsule{{28.0f, -62.0f}, {28.0f, -70.0f}, 7.5f},
                                Capsule{{39.0f, -68.0f}, {39.0f, -76.0f}, 6.5f},
                                Capsule{{-12.0f, -86.0f}, {-22.0f, -66.0f}, 8.0f})),
                     canvas.width(), canvas.height());
  const auto cuff = place(RoundedBox{{12.0f, -119.0f}, {24.0f, 9.0f}, 5.0f});
  const auto creases = place(Union(Capsule{{21.5f, -58.0f}, {21.5f, -71.0f}, 1.4f}, Capsule{{34.0f, -63.0f}, {34.0f, -76.0f}, 1.4f}));
  const float outline = 3.5f * scale;
  PaintOutlined(canvas, cuff, Vertical{palette::kBlue.bottom, palette::kBlue.top, 0.0f, 40.0f}, palette::kInk, outline);
  PaintOutlined(canvas, hand, Vertical{Color{0.86f, 0.9f, 0.97f, 1.0f}, palette::kWhite, 20.0f, 120.0f}, palette::kInk, outline);
  canvas.Fill(creases, Color{0.17f, 0.21f, 0.36f, 0.55f});
}

// The gem: a cut stone, its facets in three shades of blue, with a glint.
void PaintGem(Surface& canvas) {
  const Polygon stone({{16.0f, 48.0f}, {40.0f, 48.0f}, {52.0f, 35.0f}, {28.0f, 8.0f}, {4.0f, 35.0f}});
  const Color lightest{0.86f, 0.98f, 1.0f, 1.0f};
  canvas.Shadow(Grow(stone, 2.5f), {0.0f, -2.0f}, 3.0f, palette::kShadow);
  canvas.Fill(Grow(stone, 2.5f), palette::kGem.lip);
  canvas.Fill(stone, palette::kGem.bottom);
  canvas.Fill(Polygon({{16.0f, 48.0f}, {24.0f, 48.0f}, {18.0f, 35.0f}, {4.0f, 35.0f}}), palette::kGem.top);
  canvas.Fill(Polygon({{24.0f, 48.0f}, {32.0f, 48.0f}, {38.0f, 35.0f}, {18.0f, 35.0f}}), lightest);
  canvas.Fill(Polygon({{32.0f, 48.0f}, {40.0f, 48.0f}, {52.0f, 35.0f}, {38.0f, 35.0f}}), palette::kGem.top);
  canvas.Fill(Polygon({{18.0f, 35.0f}, {38.0f, 35.0f}, {28.0f, 8.0f}}), Color{0.48f, 0.86f, 1.0f, 1.0f});
  canvas.Fill(Polygon({{38.0f, 35.0f}, {52.0f, 35.0f}, {28.0f, 8.0f}}), Color{0.2f, 0.58f, 0.94f, 1.0f});
  canvas.Fill(Star({17.0f, 42.0f}, 4, 6.0f, 1.6f), palette::kWhite);
}

// A five-pointed star in `colors`, with a gloss on its upper left.
void PaintStar(Surface& canvas, const palette::Raised& colors) {
  const Sampled star(Grow(Star({60.0f, 60.0f}, 5, 50.0f, 22.0f), 4.0f), canvas.width(), canvas.height());
  canvas.Shadow(Grow(star, 4.0f), {0.0f, -3.0f}, 5.0f, palette::kShadow);
  canvas.Fill(Grow(star, 4.0f), colors.lip);
  canvas.Fill(star, Vertical{colors.bottom, colors.top, 20.0f, 100.0f});
  canvas.Fill(Grow(Star({54.0f, 68.0f}, 5, 20.0f, 9.0f), 2.0f), Color{1.0f, 1.0f, 1.0f, 0.32f});
}

// A ribbon end behind the band, its tip notched, on the side `side` (−1 left, +1 right).
Polygon RibbonTail(float side) {
  const auto x = [side](float fromLeft) { return side < 0.0f ? fromLeft : 440.0f - fromLeft; };
  return Polygon({{x(6.0f), 24.0f}, {x(98.0f), 24.0f}, {x(98.0f), 74.0f}, {x(6.0f), 74.0f}, {x(30.0f), 49.0f}});
}
Polygon RibbonFold(float side) {
  const auto x = [side](float fromLeft) { return side < 0.0f ? fromLeft : 440.0f - fromLeft; };
  return Polygon({{x(52.0f), 42.0f}, {x(98.0f), 42.0f}, {x(98.0f), 24.0f}});
}

}  // namespace

std::vector<SpriteRecipe> PictureSprites() {
  std::vector<SpriteRecipe> pictures;

  // The guide's trail dot, white so that its image colour fades it.
  pictures.push_back({"game_round", 28, 28, {}, [](Surface& canvas) {
                        canvas.Shadow(Circle{{14.0f, 14.0f}, 11.5f}, {0.0f, -1.0f}, 3.0f, palette::kShadow);
                        canvas.Fill(Circle{{14.0f, 14.0f}, 11.5f}, palette::kSky);
                        canvas.Fill(Circle{{14.0f, 14.0f}, 9.0f}, palette::kWhite);
                      }});
  // The hand, fingertip at the top left (where the guide lays it out over the tile), and the
  // pressing hand: pushed a little into the screen, a ring around the fingertip.
  pictures.push_back({"game_hand", 181, 140, {}, [](Surface& canvas) { PaintHand(canvas, {13.0f, 127.0f}, 1.1f); }});
  pictures.push_back({"game_hand02", 181, 140, {}, [](Surface& canvas) {
                        const Arc ring{{13.0f, 127.0f}, 7.5f, 3.0f, 0.0f, 360.0f};
                        canvas.Fill(Grow(ring, 1.5f), palette::kInk);
                        canvas.Fill(ring, palette::kWhite);
                        PaintHand(canvas, {17.0f, 123.0f}, 1.04f);
                      }});

  // The clunk of a closing tap: a comic burst with its word.
  pictures.push_back({"game_clunk", 220, 120, {}, [](Surface& canvas) {
                        // Spikes round an ellipse, every other corner a notch, the tips of uneven length.
                        std::vector<float> outer;
                        std::vector<float> inner;
                        constexpr int kCorners = 44;
                        for (int i = 0; i < kCorners; ++i) {
                          const float angle = (90.0f + 360.0f * static_cast<float>(i) / kCorners) * kDegrees;
                          const float ellipse = 1.0f / std::hypot(std::cos(angle) / 104.0f, std::sin(angle) / 51.0f);
                          const float reach = i % 2 == 0 ? 1.0f - 0.05f * static_cast<float>((i * 7) % 4) : 0.8f;
                          outer.push_back(reach * ellipse);
                          inner.push_back(0.8f * reach * ellipse);
                        }
                        const Sampled burst(Rosette({110.0f, 61.0f}, outer), canvas.width(), canvas.height());
                        canvas.Shadow(Grow(burst, 3.0f), {0.0f, -3.0f}, 5.0f, palette::kShadow);
                        canvas.Fill(Grow(burst, 3.0f), palette::kOrange.lip);
                        canvas.Fill(burst, Vertical{palette::kOrange.bottom, palette::kOrange.top, 10.0f, 112.0f});
                        canvas.Fill(Rosette({110.0f, 61.0f}, inner), Vertical{palette::kGold.bottom, palette::kGold.top, 20.0f, 100.0f});
                        const Sampled word(Turn(Word("CLUNK!", {110.0f, 61.0f}, 36.0f, 5.0f), {110.0f, 61.0f}, 5.0f),
                                           canvas.width(), canvas.height());
                        PaintOutlined(canvas, word, Solid{palette::kWhite}, palette::kInk, 3.0f);
                      }});

  // The prompt to tap the packed suitcase shut.
  pictures.push_back({"game_tap", 200, 100, {}, [](Surface& canvas) {
                        PaintRaised(canvas, RoundedBox{{100.0f, 56.0f}, {92.0f, 36.0f}, 36.0f}, palette::kPink, 5.0f);
                        canvas.Fill(RoundedBox{{100.0f, 78.0f}, {72.0f, 7.0f}, 7.0f}, palette::kGloss);
                        const Sampled word(Word("TAP!", {100.0f, 56.0f}, 40.0f, 5.5f), canvas.width(), canvas.height());
                        PaintOutlined(canvas, word, Solid{palette::kWhite}, palette::kPink.lip, 3.0f);
                      }});

  // The tip of the first levels: swipe a tile and its stack flips over onto the next one.
  pictures.push_back({"game_tip", 300, 150, {}, [](Surface& canvas) {
                        for (const float x : {76.0f, 224.0f}) {
                          const RoundedBox tile{{x, 52.0f}, {50.0f, 36.0f}, 12.0f};
                          PaintRaised(canvas, tile, x < 150.0f ? palette::kGrey : palette::kOrange, 6.0f);
                        }
                        PaintOutlined(canvas, RoundedBox{{76.0f, 62.0f}, {24.0f, 14.0f}, 5.0f}, Solid{palette::kBlue.bottom}, palette::kInk, 3.0f);
                        const Arc path{{150.0f, 70.0f}, 66.0f, 9.0f, 30.0f, 150.0f};
                        const Vector2 end = path.PointAt(30.0f);
                        const auto arrow = Union(path, ArrowHead(end, {std::sin(30.0f * kDegrees), -std::cos(30.0f * kDegrees)}, 16.0f, 14.0f));
                        PaintOutlined(canvas, arrow, Solid{palette::kWhite}, palette::kInk, 3.0f);
                      }});

  pictures.push_back({"tujian_diamond", 56, 56, {}, PaintGem});
  pictures.push_back({"common_star", 120, 120, {}, [](Surface& canvas) { PaintStar(canvas, palette::kGold); }});
  pictures.push_back({"common_star_grey", 120, 120, {}, [](Surface& canvas) { PaintStar(canvas, palette::kSilver); }});

  // The complete screen's badge: a green medal with a white ring and tick.
  pictures.push_back({"complete_badge", 200, 200, {}, [](Surface& canvas) {
                        const Circle medal{{100.0f, 104.0f}, 86.0f};
                        PaintRaised(canvas, medal, palette::kGreen, 6.0f);
                        canvas.Fill(Minus(Circle{{100.0f, 104.0f}, 80.0f}, Circle{{100.0f, 86.0f}, 84.0f}), palette::kGloss);
                        canvas.Fill(Arc{{100.0f, 104.0f}, 72.0f, 7.0f, 0.0f, 360.0f}, palette::kWhite);
                        PaintIcon(canvas, Union(Capsule{{62.0f, 104.0f}, {88.0f, 78.0f}, 11.0f}, Capsule{{88.0f, 78.0f}, {140.0f, 130.0f}, 11.0f}));
                      }});

  // The complete screen's ribbon: a pink band over two notched tails; it stretches in width only.
  pictures.push_back({"complete_ribbon", 440, 120, {110, 0, 110, 0}, [](Surface& canvas) {
                        const RoundedBox band{{220.0f, 72.0f}, {168.0f, 30.0f}, 6.0f};
                        canvas.Shadow(Sampled(Union(band, RibbonTail(-1.0f), RibbonTail(1.0f)), canvas.width(), canvas.height()),
                                      {0.0f, -4.0f}, 6.0f, palette::kShadow);
                        for (const float side : {-1.0f, 1.0f}) {
                          canvas.Fill(RibbonTail(side), palette::kPink.lip);
                          canvas.Fill(RibbonFold(side), Color{0.5f, 0.12f, 0.22f, 1.0f});
                        }
                        canvas.Fill(band, Vertical{palette::kPink.bottom, palette::kPink.top, 42.0f, 102.0f});
                        canvas.Fill(RoundedBox{{220.0f, 92.0f}, {158.0f, 5.0f}, 5.0f}, palette::kGloss);
                      }});

  // Soft light rays to turn behind a reward.
  pictures.push_back({"common_rays", 192, 192, {}, [](Surface& canvas) {
                        canvas.Fill(Rays{{96.0f, 96.0f}, 12, 14.0f, 94.0f, 0.0f},
                                    Radial{{96.0f, 96.0f}, 94.0f, Color{1.0f, 0.96f, 0.72f, 0.6f}, Color{1.0f, 0.96f, 0.72f, 0.0f}}, 2.0f);
                      }});

  // The ad overlay's spinner, eight frames: a ring of dots, the bright one going round clockwise.
  for (int frame = 0; frame < 8; ++frame) {
    pictures.push_back({"ad_loading_" + std::to_string(frame), 96, 96, {}, [frame](Surface& canvas) {
                          for (int dot = 0; dot < 8; ++dot) {
                            const auto age = static_cast<float>((frame - dot + 8) % 8);
                            const float angle = (90.0f - 45.0f * static_cast<float>(dot)) * kDegrees;
                            const Circle spot{Vector2(48.0f) + 32.0f * Vector2(std::cos(angle), std::sin(angle)), 8.0f - 0.5f * age};
                            canvas.Fill(spot, Color{1.0f, 1.0f, 1.0f, 1.0f - 0.1f * age});
                          }
                        }});
  }

  pictures.push_back({"load_logo", 240, 200, {}, [](Surface& canvas) { SuitcaseFigure().PaintOn(canvas); }});
  return pictures;
}
