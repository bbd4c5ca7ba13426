// Laying out the small popups' panels and the ad overlay. Positions inside a panel are design units
// from its top edge (pictures, words) or its bottom edge (answers), x from its middle.
#include "content/Popups.h"

#include <functional>
#include <string>

#include "content/InterfaceBuilder.h"
#include "engine/ui/AlphaGroup.h"
#include "screens/UIManager.h"

namespace {

using content::InterfaceBuilder;
using engine::RectTransform;
using engine::Vector2;

constexpr float kPanelWidth = 600.0f;
constexpr float kAnswerY = 96.0f;        // the answers' middle above the panel's bottom edge
constexpr float kAnswerHeight = 100.0f;  // the button sprites' height, lip included
constexpr float kPairX = 132.0f;         // two answers side by side, either side of the middle
constexpr float kPairWidth = 236.0f;
constexpr float kMessageWidth = 540.0f;
constexpr float kBadgeY = 150.0f;        // a badge's middle below the panel's top edge
constexpr float kBadgeSize = 136.0f;
constexpr float kFrameRate = 12.0f;      // the overlay's spinner: one turn in two thirds of a second
constexpr float kSpinnerScale = 1.5f;
constexpr engine::Color kOverlayShade{0.06f, 0.08f, 0.18f, 0.86f};  // hides the game behind the overlay

// An element of `panel` anchored at the middle of its top edge (`anchorY` 1) or bottom edge (0).
RectTransform* At(InterfaceBuilder& builder, RectTransform& panel, const char* name, float anchorY, Vector2 position) {
  RectTransform* rect = builder.Element(name, panel.transform());
  rect->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
  rect->SetAnchoredPosition(position);
  return rect;
}

// Words on a raised face, lifted over the face's lip.
engine::Text* Label(InterfaceBuilder& builder, RectTransform& face, const char* words, float fontSize) {
  RectTransform* label = builder.Stretched("label", face.transform());
  label->SetAnchoredPosition({0.0f, 5.0f});
  return InterfaceBuilder::LightWords(*label, words, fontSize);
}

// The popup's panel, `height` tall, with its title on a band across its top edge.
RectTransform& Panel(InterfaceBuilder& builder, BasePopRoot& popup, float height, const char* title) {
  RectTransform& panel = *popup.board->rectTransform();
  panel.SetSizeDelta({kPanelWidth, height});
  RectTransform* band = At(builder, panel, "title", 1.0f, {0.0f, -6.0f});
  band->SetSizeDelta({380.0f, 80.0f});
  builder.Picture(*band, "common_band", false, true);
  popup.titleText = Label(builder, *band, title, 40.0f);
  return panel;
}

// The popup's message: a few lines of dark words centred `fromTop` below its panel's top edge.
void Message(InterfaceBuilder& builder, BasePopRoot& popup, const char* words, float fromTop, float fontSize) {
  RectTransform* rect = At(builder, *popup.board->rectTransform(), "message", 1.0f, {0.0f, -fromTop});
  rect->SetSizeDelta({kMessageWidth, 160.0f});
  popup.messageText = InterfaceBuilder::Words(*rect, words, fontSize, content::kInk);
}

// A white icon on a raised square of `button` colour, centred `fromTop` below the top edge.
void Badge(InterfaceBuilder& builder, RectTransform& panel, const char* button, const char* icon, float fromTop) {
  RectTransform* badge = At(builder, panel, "badge", 1.0f, {0.0f, -fromTop});
  badge->SetSizeDelta({kBadgeSize - 4.0f, kBadgeSize});
  builder.Picture(*badge, button, false, true);
  RectTransform* glyph = builder.Element("icon", badge->transform());
  glyph->SetAnchoredPosition({0.0f, 6.0f});
  glyph->transform().SetLocalScale({1.4f, 1.4f, 1.0f});
  builder.Picture(*glyph, icon, false);
}

// A picture of the atlas at `scale` of its size, centred at `position` from the top middle.
void Drawing(InterfaceBuilder& builder, RectTransform& panel, const char* sprite, Vector2 position, float scale) {
  RectTransform* rect = At(builder, panel, sprite, 1.0f, position);
  rect->transform().SetLocalScale({scale, scale, 1.0f});
  builder.Picture(*rect, sprite, false);
}

// An answer: a raised button `width` wide in the colour of `button`, its words on it, centred at
// `x` along the panel's bottom.
void Answer(InterfaceBuilder& builder, RectTransform& panel, const char* name, const char* button, const char* words,
            float x, float width, std::function<void()> action, float fontSize = 36.0f) {
  RectTransform* rect = At(builder, panel, name, 0.0f, {x, kAnswerY});
  builder.Control(*rect, button, std::move(action));
  rect->gameObject().GetComponent<engine::Image>()->SetType(engine::ImageType::Sliced);
  rect->SetSizeDelta({width, kAnswerHeight});
  Label(builder, *rect, words, fontSize);
}

// A control action that runs `operation` on `popup` while the popup is still there.
template <class Popup>
std::function<void()> On(Popup& popup, void (Popup::*operation)()) {
  return [shown = engine::Ref<Popup>(&popup), operation] {
    if (Popup* open = shown.Get()) (open->*operation)();
  };
}

void BuildExit(InterfaceBuilder& builder, ExitPopRoot& popup) {
  RectTransform& panel = Panel(builder, popup, 440.0f, "EXIT");
  Drawing(builder, panel, "load_logo", {0.0f, -146.0f}, 0.6f);
  Message(builder, popup, "Quit the game?", 246.0f, 44.0f);
  Answer(builder, panel, "stayButton", "common_btn_green", "STAY", -kPairX, kPairWidth, On<BasePopRoot>(popup, &BasePopRoot::Close));
  Answer(builder, panel, "exitButton", "common_btn_pink", "QUIT", kPairX, kPairWidth, On(popup, &ExitPopRoot::Exit));
}

void BuildPreRate(InterfaceBuilder& builder, PreRatePopRoot& popup) {
  RectTransform& panel = Panel(builder, popup, 520.0f, "ENJOYING IT?");
  Badge(builder, panel, "common_btn_pink", "icon_heart", kBadgeY);
  Message(builder, popup, "Do you enjoy packing\nwith Flipcase?", 280.0f, 36.0f);
  Answer(builder, panel, "feedbackButton", "common_btn_grey", "NOT REALLY", -kPairX, kPairWidth,
         On(popup, &PreRatePopRoot::Feedback), 30.0f);
  Answer(builder, panel, "rateButton", "common_btn_green", "YES!", kPairX, kPairWidth, On(popup, &PreRatePopRoot::Rate));
}

void BuildRate(InterfaceBuilder& builder, RatePopRoot& popup) {
  RectTransform& panel = Panel(builder, popup, 520.0f, "RATE US");
  for (int star = 0; star < 5; ++star) {
    Drawing(builder, panel, "common_star", {86.0f * static_cast<float>(star - 2), -146.0f}, 0.66f);
  }
  Message(builder, popup, "Thank you! Would you give\nus five stars in the store?", 272.0f, 34.0f);
  Answer(builder, panel, "rateButton", "common_btn_orange", "RATE NOW", 0.0f, 320.0f, On(popup, &RatePopRoot::Rate));
}

// A popup that only tells something: a badge, its words and an answer that closes it.
void BuildNotice(InterfaceBuilder& builder, BasePopRoot& popup, float height, const char* title, const char* badge,
                 const char* icon, const char* words) {
  RectTransform& panel = Panel(builder, popup, height, title);
  Badge(builder, panel, badge, icon, kBadgeY);
  const float badgeBottom = kBadgeY + kBadgeSize / 2.0f;
  const float answerTop = height - kAnswerY - kAnswerHeight / 2.0f;
  Message(builder, popup, words, (badgeBottom + answerTop) / 2.0f, 34.0f);
  Answer(builder, panel, "okButton", "common_btn_green", "OK", 0.0f, kPairWidth, On(popup, &BasePopRoot::Close));
}

// The overlay: a dark backdrop that takes the pointer (nothing is played while an advertisement
// starts), and the spinner in the middle, all under one alpha group.
void BuildAdOverlay(InterfaceBuilder& builder, AdRoot& overlay) {
  overlay.group = overlay.gameObject().AddComponent<engine::AlphaGroup>();
  overlay.Bg = InterfaceBuilder::Plain(*builder.Stretched("Bg", overlay.transform()), kOverlayShade, true);
  RectTransform* spinner = builder.Element("frame", overlay.transform());
  spinner->transform().SetLocalScale({kSpinnerScale, kSpinnerScale, 1.0f});
  builder.Picture(*spinner, "ad_loading_0", false);
  auto* animation = spinner->gameObject().AddComponent<SpriteFrameAnimation>();
  for (int frame = 0; frame < 8; ++frame) {
    animation->SpriteFrames.push_back(engine::AtlasSprite::Find(builder.atlas(), "ad_loading_" + std::to_string(frame)));
  }
  animation->FPS = kFrameRate;
  animation->Loop = true;
  overlay.frame = animation;
}

}  // namespace

void BuildPopupContents(InterfaceBuilder& builder, UIManager& screens) {
  BuildExit(builder, *screens.exitPopRoot);
  BuildPreRate(builder, *screens.preRatePopRoot);
  BuildRate(builder, *screens.ratePopRoot);
  BuildNotice(builder, *screens.feedbackPopRoot, 560.0f, "FEEDBACK", "common_btn_blue", "icon_mail",
              "Sorry to hear that!\nWe will keep making\nFlipcase better for you.");
  BuildNotice(builder, *screens.notReadyPopRoot, 500.0f, "NO VIDEO", "common_btn_purple", "icon_video",
              "No video right now.\nPlease try again later.");
  BuildAdOverlay(builder, *screens.adRoot);
}
