// The nine-sliceable pieces of the interface: raised buttons in five colours, their highlight, the
// cream panel, the title band, inset areas, bars, counter pills, the switches, the handbook's card,
// the popups' backdrop and the complete screen's.
#include "content/sprites/Looks.h"
#include "content/sprites/SpriteSets.h"

namespace {

using namespace paint;

// A rounded button, `width` × 100 (96 unless wider): face, lip, shadow and a gloss on its upper
// half. The border keeps the corners, the lip and the gloss; the middle stretches evenly.
SpriteRecipe Button(std::string name, palette::Raised colors, int width = 96) {
  const float half = static_cast<float>(width) / 2.0f;
  return {std::move(name), width, 100, {30, 44, 30, 34}, [colors, half](Surface& canvas) {
            PaintRaised(canvas, RoundedBox{{half, 56.0f}, {half - 4.0f, 40.0f}, 26.0f}, colors, 6.0f);
            canvas.Fill(RoundedBox{{half, 80.0f}, {half - 14.0f, 11.0f}, 11.0f}, palette::kGloss);
          }};
}

// A switch of the settings screen, 124 × 60: a track in `track` with the knob at `knobX`.
template <class Mark>
SpriteRecipe Switch(std::string name, palette::Raised track, float knobX, Mark mark) {
  return {std::move(name), 124, 60, {}, [track, knobX, mark](Surface& canvas) {
            const RoundedBox rail{{62.0f, 30.0f}, {60.0f, 28.0f}, 28.0f};
            canvas.Fill(rail, Vertical{track.bottom, track.top, 2.0f, 58.0f});
            canvas.Fill(Minus(rail, Move(rail, {0.0f, -3.0f})), track.lip);
            canvas.Fill(mark, palette::kWhite);
            const Circle knob{{knobX, 30.0f}, 22.0f};
            canvas.Shadow(knob, {0.0f, -2.0f}, 4.0f, palette::kShadow);
            canvas.Fill(knob, Vertical{palette::kCream, palette::kWhite, 8.0f, 52.0f});
          }};
}

}  // namespace

SpriteRecipe BarTrack(std::string name, int width) {
  const float half = static_cast<float>(width) / 2.0f;
  return {std::move(name), width, 32, {16, 15, 16, 15}, [half](Surface& canvas) {
            const RoundedBox track{{half, 16.0f}, {half - 1.0f, 15.0f}, 15.0f};
            canvas.Fill(track, palette::kTrack);
            canvas.Fill(Minus(track, Move(track, {0.0f, -2.0f})), Color{0.09f, 0.11f, 0.24f, 0.3f});
          }};
}

SpriteRecipe BarFill(std::string name, int width) {
  const float half = static_cast<float>(width) / 2.0f;
  return {std::move(name), width, 32, {16, 15, 16, 15}, [half](Surface& canvas) {
            const RoundedBox fill{{half, 16.0f}, {half - 1.0f, 15.0f}, 15.0f};
            canvas.Fill(fill, Vertical{palette::kGreen.bottom, palette::kGreen.top, 1.0f, 31.0f});
            canvas.Fill(Minus(fill, Move(fill, {0.0f, 2.0f})), palette::kGreen.lip);
            canvas.Fill(RoundedBox{{half, 22.0f}, {half - 8.0f, 3.5f}, 3.5f}, palette::kGloss);
          }};
}

std::vector<SpriteRecipe> WidgetSprites() {
  std::vector<SpriteRecipe> sprites = {
      Button("common_btn_green", palette::kGreen),
      Button("common_btn_blue", palette::kBlue),
      Button("common_btn_orange", palette::kOrange),
      Button("common_btn_pink", palette::kPink),
      Button("common_btn_purple", palette::kPurple),
      Button("common_btn_grey", palette::kGrey),
      Button("game_skip", palette::kGreen, 240),  // the HUD's skip-level control, its word on top
  };

  // A glowing outline around a button's face, laid over a control to draw the eye to it.
  sprites.push_back({"common_btn_glow", 120, 124, {42, 56, 42, 46}, [](Surface& canvas) {
                       const RoundedBox face{{60.0f, 68.0f}, {44.0f, 40.0f}, 26.0f};
                       canvas.Fill(Minus(Grow(face, 9.0f), face), palette::kGlow, 8.0f);
                       canvas.Fill(Minus(Grow(face, 4.0f), face), palette::kWhite);
                     }});

  // The panel of popups and side screens: cream with a warm edge and a soft shadow.
  sprites.push_back({"common_panel", 160, 160, {52, 56, 52, 48}, [](Surface& canvas) {
                       const RoundedBox face{{80.0f, 84.0f}, {72.0f, 70.0f}, 36.0f};
                       canvas.Shadow(face, {0.0f, -5.0f}, 12.0f, palette::kShadow);
                       canvas.Fill(face, palette::kCreamEdge);
                       canvas.Fill(Grow(face, -4.0f), Vertical{palette::kSand, palette::kCream, 14.0f, 60.0f});
                     }});

  // A raised blue band for titles and names; it stretches in width and keeps its height.
  sprites.push_back({"common_band", 240, 80, {40, 0, 40, 0}, [](Surface& canvas) {
                       PaintRaised(canvas, RoundedBox{{120.0f, 44.0f}, {114.0f, 28.0f}, 28.0f}, palette::kBlue, 6.0f);
                       canvas.Fill(RoundedBox{{120.0f, 62.0f}, {100.0f, 6.0f}, 6.0f}, palette::kGloss);
                     }});

  // A sunken sand-coloured area inside a panel.
  sprites.push_back({"common_inset", 64, 64, {24, 24, 24, 24}, [](Surface& canvas) {
                       const RoundedBox area{{32.0f, 32.0f}, {30.0f, 30.0f}, 18.0f};
                       canvas.Fill(area, palette::kSand);
                       canvas.Fill(Minus(area, Move(area, {0.0f, -3.0f})), palette::kSandShade);
                     }});

  // The dimming backdrop behind popups and side screens: one colour, stretched over the screen.
  sprites.push_back({"common_dim", 16, 16, {}, [](Surface& canvas) {
                       canvas.Fill(RoundedBox{{8.0f, 8.0f}, {10.0f, 10.0f}, 0.0f}, palette::kDim);
                     }});

  // The complete screen's deeper backdrop: navy, a little lighter at the top, to stretch over the
  // screen so that the reward stands out from the room and the HUD.
  sprites.push_back({"complete_cover", 8, 64, {}, [](Surface& canvas) {
                       canvas.Fill(RoundedBox{{4.0f, 32.0f}, {6.0f, 34.0f}, 0.0f},
                                   Vertical{Color{0.05f, 0.07f, 0.17f, 0.9f}, Color{0.14f, 0.17f, 0.36f, 0.86f}, 0.0f, 64.0f});
                     }});

  // A progress bar's track and its green fill.
  sprites.push_back(BarTrack("common_bar_bg", 64));
  sprites.push_back(BarFill("common_bar_fill", 64));

  // A translucent pill behind counters (coins, level).
  sprites.push_back({"common_pill", 96, 48, {24, 23, 24, 23}, [](Surface& canvas) {
                       canvas.Fill(RoundedBox{{48.0f, 24.0f}, {47.0f, 23.0f}, 23.0f}, palette::kTrack);
                     }});

  // The settings switches: on (green, knob right, a tick) and off (grey, knob left, a cross).
  sprites.push_back(Switch("set_bg03", palette::kGreen, 92.0f,
                           Union(Capsule{{22.0f, 30.0f}, {29.0f, 23.0f}, 3.5f}, Capsule{{29.0f, 23.0f}, {42.0f, 37.0f}, 3.5f})));
  sprites.push_back(Switch("set_bg04", palette::kGrey, 32.0f,
                           Union(Capsule{{86.0f, 24.0f}, {98.0f, 36.0f}, 3.5f}, Capsule{{86.0f, 36.0f}, {98.0f, 24.0f}, 3.5f})));

  // A handbook card: white with a cool edge, drawn nine-sliced to every card size.
  sprites.push_back({"tujian_bg05", 150, 176, {24, 28, 24, 24}, [](Surface& canvas) {
                       const RoundedBox card{{75.0f, 91.0f}, {71.0f, 83.0f}, 20.0f};
                       canvas.Shadow(card, {0.0f, -3.0f}, 5.0f, palette::kShadow);
                       canvas.Fill(card, Color{0.8f, 0.85f, 0.95f, 1.0f});
                       canvas.Fill(Grow(card, -3.0f), Vertical{Color{0.91f, 0.95f, 1.0f, 1.0f}, palette::kWhite, 8.0f, 120.0f});
                     }});
  return sprites;
}
