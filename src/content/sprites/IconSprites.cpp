// The white icons laid on the coloured buttons, 64 × 64 each, glyphs of about 44 pixels.
#include "content/sprites/Looks.h"
#include "content/sprites/SpriteSets.h"

namespace {

using namespace paint;

// Glyph coordinates below are pixels of this square with y pointing up, so the bulb's glass at y
// 39 sits above its base at y 13.5.
constexpr int kIconSize = 64;
constexpr Vector2 kMiddle{32.0f, 32.0f};

// The painter keeps its own copy of the glyph, because it runs after IconSprites has returned and
// its local shapes are gone. The empty braces leave the nine-slice border at zero.
template <class Glyph>
SpriteRecipe Icon(std::string name, Glyph glyph) {
  return {std::move(name), kIconSize, kIconSize, {}, [glyph](Surface& canvas) { PaintIcon(canvas, glyph); }};
}

// An arc of an arrow with its head at the `to` end, pointing on round the circle.
auto CurvedArrow(Vector2 centre, float radius, float from, float to) {
  const Arc arc{centre, radius, 8.0f, from, to};
  // The tangent of a circle at angle `to`, taken the way angles grow, is `to` + 90 degrees. Undo
  // ends at 175, so its head points along 265, almost straight down.
  const float heading = (to + 90.0f) * kDegrees;
  return Union(arc, ArrowHead(arc.PointAt(to), {std::cos(heading), std::sin(heading)}, 12.0f, 11.0f));
}

// A speaker, facing right.
auto Speaker() {
  // The box spans x 11 to 23 and the cone starts at 19, so they overlap and leave no seam. Growing
  // the union rounds the cone's sharp corners too.
  return Grow(Union(RoundedBox{{17.0f, 32.0f}, {6.0f, 8.0f}, 1.5f},
                    Polygon({{19.0f, 24.0f}, {32.0f, 13.0f}, {32.0f, 51.0f}, {19.0f, 40.0f}})),
              1.5f);
}

// A phone, upright, its screen cut out.
auto Phone() {
  // The body spans y 13 to 51 and the screen 21 to 46, which leaves 8 pixels below the screen but
  // only 5 above.
  return Minus(RoundedBox{{32.0f, 32.0f}, {11.0f, 19.0f}, 4.0f}, RoundedBox{{32.0f, 33.5f}, {6.5f, 12.5f}, 1.5f});
}

// Two zigzags either side of the phone: it shakes.
Many<Capsule> Shaking() {
  Many<Capsule> lines;
  for (const float side : {-1.0f, 1.0f}) {
    const float inner = 32.0f + side * 17.0f;
    const float outer = 32.0f + side * 23.0f;
    for (int i = 0; i < 4; ++i) {
      const float y = 22.0f + 6.5f * static_cast<float>(i);
      // Even strokes run outwards and odd ones back, so each starts where the last ended: on the
      // right (49, 22) to (55, 28.5), then back to (49, 35). `side` mirrors this on the left.
      lines.Add(Capsule{{i % 2 == 0 ? inner : outer, y}, {i % 2 == 0 ? outer : inner, y + 6.5f}, 2.2f});
    }
  }
  return lines;
}

Capsule Slash() { return {{15.0f, 13.0f}, {49.0f, 51.0f}, 3.0f}; }

// A ball flying right, three speed lines trailing behind it.
auto Moving() {
  return Union(Circle{{42.0f, 32.0f}, 11.0f}, Capsule{{11.0f, 22.0f}, {25.0f, 22.0f}, 2.5f},
               Capsule{{6.0f, 32.0f}, {24.0f, 32.0f}, 2.5f}, Capsule{{11.0f, 42.0f}, {25.0f, 42.0f}, 2.5f});
}

// `reach` is measured along each axis, not along the stroke: 13 about (32, 32) puts the ends at 19
// and 45.
auto Cross(Vector2 centre, float reach, float thickness) {
  return Union(Capsule{centre - Vector2(reach), centre + Vector2(reach), thickness},
               Capsule{centre + Vector2(-reach, reach), centre + Vector2(reach, -reach), thickness});
}

// A control of the in-game HUD, `size` pixels square: a raised round face in `colors` with the
// 64-pixel glyph of an icon in white at its middle.
template <class Glyph>
SpriteRecipe HudButton(std::string name, int size, palette::Raised colors, Glyph glyph) {
  // The face's centre is 3 pixels above the canvas's. At size 128 it is (64, 67) with radius 52,
  // leaving 15 pixels below and 9 above.
  const float half = static_cast<float>(size) / 2.0f;
  return {std::move(name), size, size, {}, [colors, glyph, half](Surface& canvas) {
            PaintRaised(canvas, Circle{{half, half + 3.0f}, half - 12.0f}, colors, 5.0f);
            // This carries the glyph's (32, 32) to the face's centre without scaling: at size 128
            // the shift is (32, 35), giving (64, 67). A glyph must therefore fit the radius `half`
            // - 12, which is just 28 on the 80-pixel button.
            PaintIcon(canvas, Move(glyph, {half - 32.0f, half - 29.0f}));
          }};
}

}  // namespace

std::vector<SpriteRecipe> IconSprites() {
  std::vector<SpriteRecipe> icons;
  const auto undo = CurvedArrow({34.0f, 28.0f}, 15.0f, -50.0f, 175.0f);
  // Angles run past 360 so that `to` stays above `from`: 110 to 400 sweeps 290 degrees and leaves
  // a gap of 70.
  const auto retry = CurvedArrow(kMiddle, 16.0f, 110.0f, 400.0f);
  // The first triangle's tip touches the second's back edge at x 30, and growing both by 2 fuses
  // them.
  const auto skip = Union(Grow(Polygon({{12.0f, 18.0f}, {12.0f, 46.0f}, {30.0f, 32.0f}}), 2.0f),
                          Grow(Polygon({{30.0f, 18.0f}, {30.0f, 46.0f}, {48.0f, 32.0f}}), 2.0f),
                          RoundedBox{{52.0f, 32.0f}, {3.5f, 15.0f}, 2.0f});
  // The spine line stops at y 13 and 51, inside the cover's 10 to 54, so the cover stays in one
  // piece.
  const auto handbook = Minus(RoundedBox{kMiddle, {18.0f, 22.0f}, 5.0f},
                              Union(Capsule{{22.0f, 13.0f}, {22.0f, 51.0f}, 1.8f}, RoundedBox{{36.0f, 40.0f}, {8.0f, 3.0f}, 3.0f}));
  // A light bulb: its glass, the neck and two rings of its screw base.
  const auto hint =
      Union(Circle{{32.0f, 39.0f}, 15.0f}, Polygon({{23.0f, 32.0f}, {41.0f, 32.0f}, {37.5f, 24.0f}, {26.5f, 24.0f}}),
            RoundedBox{{32.0f, 19.5f}, {6.5f, 2.2f}, 2.0f}, RoundedBox{{32.0f, 13.5f}, {5.0f, 2.0f}, 2.0f});
  icons.push_back(Icon("icon_undo", undo));
  icons.push_back(Icon("icon_retry", retry));
  icons.push_back(Icon("icon_skip", skip));
  icons.push_back(Icon("icon_handbook", handbook));
  icons.push_back(HudButton("game_undo", 128, palette::kOrange, undo));
  icons.push_back(HudButton("game_reset", 128, palette::kBlue, retry));
  icons.push_back(HudButton("game_handbook", 96, palette::kPurple, handbook));
  icons.push_back(HudButton("game_hint", 112, palette::kGold, hint));
  icons.push_back(HudButton("pop_close", 80, palette::kPink, Cross(kMiddle, 13.0f, 5.0f)));
  {
    Many<Turned<RoundedBox>> teeth;
    for (int i = 0; i < 8; ++i) {
      // The upright tooth spans 12 to 24 pixels from the middle, so its root is sunk 3 into the
      // disc of radius 15. Eight turns of 45 degrees close the circle.
      teeth.Add(Turn(RoundedBox{{32.0f, 50.0f}, {5.5f, 6.0f}, 2.0f}, kMiddle, 45.0f * static_cast<float>(i)));
    }
    const auto settings = Minus(Union(Circle{kMiddle, 15.0f}, teeth), Circle{kMiddle, 6.5f});
    icons.push_back(Icon("icon_settings", settings));
    icons.push_back(HudButton("game_settings", 88, palette::kGrey, settings));
  }
  icons.push_back(Icon("icon_sound_on", Union(Speaker(), Arc{{30.0f, 32.0f}, 11.0f, 5.0f, -45.0f, 45.0f},
                                              Arc{{30.0f, 32.0f}, 20.0f, 5.0f, -45.0f, 45.0f})));
  // The cross spans x 40 to 54, where the sound waves would be.
  icons.push_back(Icon("icon_sound_off", Union(Speaker(), Cross({47.0f, 32.0f}, 7.0f, 3.0f))));
  icons.push_back(Icon("icon_vibrate_on", Union(Phone(), Shaking())));
  // The order matters: the grown slash is cut out first, then the slash itself is laid in the cut,
  // leaving a clear gap of 3.5 on each side. Cutting last would remove the slash as well.
  icons.push_back(Icon("icon_vibrate_off", Union(Minus(Union(Phone(), Shaking()), Grow(Slash(), 3.5f)), Slash())));
  icons.push_back(Icon("icon_motion_on", Moving()));
  icons.push_back(Icon("icon_motion_off", Union(Minus(Moving(), Grow(Slash(), 3.5f)), Slash())));
  // Growing the triangle by 2 brings its tip from x 41 to 39, just inside the body, which ends at
  // 40.
  icons.push_back(Icon("icon_video", Union(RoundedBox{{25.0f, 32.0f}, {15.0f, 12.0f}, 4.0f},
                                           Grow(Polygon({{41.0f, 32.0f}, {53.0f, 23.0f}, {53.0f, 41.0f}}), 2.0f))));
  icons.push_back(Icon("icon_close", Cross(kMiddle, 13.0f, 5.0f)));
  icons.push_back(Icon("icon_back", Union(Capsule{{38.0f, 14.0f}, {22.0f, 32.0f}, 5.0f}, Capsule{{22.0f, 32.0f}, {38.0f, 50.0f}, 5.0f})));
  // Both strokes share the point (27, 19), where their round ends form the joint.
  icons.push_back(Icon("icon_check", Union(Capsule{{14.0f, 32.0f}, {27.0f, 19.0f}, 5.0f}, Capsule{{27.0f, 19.0f}, {50.0f, 44.0f}, 5.0f})));
  icons.push_back(Icon("icon_lock", Union(Minus(RoundedBox{{32.0f, 38.0f}, {12.0f, 14.0f}, 12.0f}, RoundedBox{{32.0f, 38.0f}, {6.0f, 8.0f}, 6.0f}),
                                          Minus(RoundedBox{{32.0f, 24.0f}, {16.0f, 13.0f}, 4.0f},
                                                Union(Circle{{32.0f, 26.0f}, 3.5f}, Capsule{{32.0f, 26.0f}, {32.0f, 18.0f}, 1.8f})))));
  icons.push_back(Icon("icon_star", Grow(Star(kMiddle, 5, 22.0f, 9.5f), 2.0f)));
  // The flap's lines are cut out of the envelope and start at its side edges, x 12 and 52.
  icons.push_back(Icon("icon_mail", Minus(RoundedBox{kMiddle, {20.0f, 14.0f}, 3.0f},
                                          Union(Capsule{{12.0f, 44.0f}, {32.0f, 30.0f}, 2.2f}, Capsule{{32.0f, 30.0f}, {52.0f, 44.0f}, 2.2f}))));
  icons.push_back(Icon("icon_heart", Heart(kMiddle, 36.0f)));
  // 415 is 55 degrees after a full turn, so the gap runs from 55 to 125, centred on the top, where
  // the upright stroke passes through.
  icons.push_back(Icon("icon_quit", Union(Arc{{32.0f, 30.0f}, 16.0f, 6.0f, 125.0f, 415.0f}, Capsule{{32.0f, 32.0f}, {32.0f, 50.0f}, 3.5f})));
  icons.push_back(Icon("icon_plus", Union(Capsule{{16.0f, 32.0f}, {48.0f, 32.0f}, 5.0f}, Capsule{{32.0f, 16.0f}, {32.0f, 48.0f}, 5.0f})));
  return icons;
}
