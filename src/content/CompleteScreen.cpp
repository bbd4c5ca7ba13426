// Laying out the level complete screen.
#include "content/CompleteScreen.h"

#include "content/sprites/Palette.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/PointerInputSwitch.h"

namespace {

using content::InterfaceBuilder;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kPraise{1.0f, 0.86f, 0.36f, 1.0f};  // the word of praise: gold on the dimmed room

// A wide raised button placed by the layout: `sprite` nine-sliced to `size`, running `action`
// (none: a button that only shows).
engine::Button* WideButton(InterfaceBuilder& builder, engine::Transform& parent, const char* name,
                             const char* sprite, Vector2 size, std::function<void()> action) {
  RectTransform* rect = builder.Placed(name, parent);
  engine::Button* button = nullptr;
  // An empty action gives a picture and a bare Button with nothing bound to it, so the caller
  // still gets a button to keep and to hang labels on. The claimed button is made this way.
  if (action) {
    button = builder.Control(*rect, sprite, std::move(action), true);
  } else {
    builder.Picture(*rect, sprite, true, true);
    button = rect->gameObject().AddComponent<engine::Button>();
  }
  rect->SetSizeDelta(size);
  return button;
}

// The celebration: flecks of one colour bursting up from the badge, fading as they fall. Design
// units: the interface draws it.
engine::ParticleEmitter Confetti(Color color) {
  // A fleck thrown straight up at 1500 slows by 1290 a second: it tops out after about 1.16 s,
  // some 870 units up, and is still about 610 above its start when its 1.8 s end. The end colour
  // keeps the hue and drops only the alpha.
  return {.burstCount = 18, .lifetime = 1.8f, .minSpeed = 550.0f, .maxSpeed = 1500.0f, .spreadAngle = 65.0f,
          .gravity = 1290.0f, .size = 24.0f, .startColor = color, .endColor = {color.r, color.g, color.b, 0.0f}};
}

// Gold flecks at the badge's place (the layout's) under `node`, with pink, blue and green ones
// below them so that one Play bursts them all. Laid out after the badge, the ribbon and the stars
// and before the words and buttons, so the flecks fly over the one and under the other.
engine::ParticleEffect* Celebration(InterfaceBuilder& builder, engine::Transform& node) {
  RectTransform* burst = builder.Placed("celebrateEffect", node);
  // Gold is the parent's own effect; each colour in the list below adds 18 flecks to its 18, so a
  // burst throws 72.
  auto* effect = burst->gameObject().AddComponent<engine::ParticleEffect>(Confetti(palette::kGold.top));
  for (const Color color : {palette::kPink.top, palette::kBlue.top, palette::kGreen.top}) {
    builder.Element("confetti", burst->transform())->gameObject().AddComponent<engine::ParticleEffect>(Confetti(color));
  }
  return effect;
}

}  // namespace

void LayOutCompleteScreen(InterfaceBuilder& builder, CompleteRoot& screen) {
  engine::Transform& node = screen.transform();
  screen.gameObject().AddComponent<engine::PointerInputSwitch>();
  const engine::Ref<CompleteRoot> shown(&screen);
  screen.cover = builder.Picture(*builder.Stretched("cover", node), "complete_cover", true, true);

  RectTransform* badge = builder.Placed("completeImageParent", node);
  RectTransform* rays = builder.Element("rays", badge->transform());
  builder.Picture(*rays, "common_rays", false);
  rays->SetSizeDelta({520.0f, 520.0f});
  builder.Picture(*builder.Element("badge", badge->transform()), "complete_badge", false);
  screen.completeImageParent = &badge->gameObject();

  RectTransform* title = builder.Placed("titleImage", node);
  builder.Picture(*title, "complete_ribbon", false, true);
  title->SetSizeDelta({580.0f, 120.0f});
  screen.titleText =
      builder.LightLabel(title->transform(), "words", {0.0f, 12.0f}, {420.0f, 60.0f}, "STAGE CLEAR!", 44.0f);
  screen.titleImage = &title->gameObject();

  RectTransform* stars = builder.Placed("starParent", node);
  const auto starAt = [&builder, stars](const char* name, float x) {
    RectTransform* rect = builder.Element(name, stars->transform());
    rect->SetAnchoredPosition({x, 36.0f});
    builder.Picture(*rect, "common_star", false);
    return &rect->gameObject();
  };
  screen.star = starAt("star", -196.0f);
  screen.star2 = starAt("star2", 196.0f);
  screen.starParent = &stars->gameObject();
  screen.celebrateEffect = Celebration(builder, node);

  RectTransform* others = builder.Stretched("othersGroup", node);
  engine::Transform& group = others->transform();
  screen.othersGroup = others->gameObject().AddComponent<engine::AlphaGroup>();

  RectTransform* praise = builder.Placed("congratulationsText", group);
  praise->SetSizeDelta({660.0f, 110.0f});
  screen.congratulationsText = InterfaceBuilder::LightWords(*praise, "GENIUS!", 80.0f, kPraise);

  RectTransform* reward = builder.Placed("rewardGroup", group);
  builder.Picture(*reward, "common_pill", false, true);
  reward->SetSizeDelta({300.0f, 100.0f});
  RectTransform* gem = builder.Element("gemTransform", reward->transform());
  gem->SetAnchoredPosition({-92.0f, 2.0f});
  builder.Picture(*gem, "tujian_diamond", false);
  gem->SetSizeDelta({76.0f, 76.0f});
  screen.gemTransform = &gem->gameObject();
  screen.addCoinNumText = builder.LightLabel(reward->transform(), "addCoinNumText", {38.0f, 0.0f}, {180.0f, 90.0f}, "+30", 60.0f);
  screen.addCoinNumText->SetAlignment(engine::TextAlignment::MiddleLeft);

  engine::Button* claim = WideButton(builder, group, "cliamButton", "common_btn_green", {460.0f, 116.0f}, [shown] {
    if (CompleteRoot* open = shown.Get()) open->CliamVideo();
  });
  engine::Transform& claimNode = claim->transform();
  builder.Icon(claimNode, "icon_video", {-158.0f, 6.0f});
  builder.LightLabel(claimNode, "label", {-16.0f, 6.0f}, {200.0f, 70.0f}, "CLAIM", 44.0f);
  builder.LightLabel(claimNode, "times", {108.0f, 4.0f}, {40.0f, 70.0f}, "×", 40.0f, kPraise);
  screen.multipleText = builder.LightLabel(claimNode, "multipleText", {162.0f, 6.0f}, {80.0f, 70.0f}, "3", 56.0f, kPraise);
  screen.cliamButton = claim;

  engine::Button* claimed = WideButton(builder, group, "cliamedButton", "common_btn_grey", {460.0f, 116.0f}, {});
  builder.Icon(claimed->transform(), "icon_check", {-140.0f, 6.0f});
  builder.LightLabel(claimed->transform(), "label", {24.0f, 6.0f}, {260.0f, 70.0f}, "CLAIMED", 44.0f);
  claimed->gameObject().SetActive(false);
  screen.cliamedButton = claimed;

  engine::Button* next = WideButton(builder, group, "continueButton", "common_btn_blue", {380.0f, 116.0f}, [shown] {
    if (CompleteRoot* open = shown.Get()) open->Continue();
  });
  builder.LightLabel(next->transform(), "label", {0.0f, 6.0f}, {340.0f, 70.0f}, "CONTINUE", 44.0f);
}
