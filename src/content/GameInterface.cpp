// Laying out the game scene's interface and binding its controls.
#include "content/GameInterface.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "board/GameManager.h"
#include "content/CompleteScreen.h"
#include "content/GiftPopup.h"
#include "content/HandbookScreen.h"
#include "content/InterfaceBuilder.h"
#include "content/Popups.h"
#include "content/SettingsScreen.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerDownTrigger.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "screens/Test.h"
#include "screens/UIManager.h"

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using content::InterfaceBuilder;
using content::kInk;
using content::kInkOutline;
using content::kLabel;
using content::kLabelOutline;

constexpr Color kShade{0.08f, 0.07f, 0.12f, 0.28f};  // the HUD's overlay while the suitcase is tapped

// The tutorial finger's press: a quick burst of sparkles from the fingertip, white turning to
// orange as they fade, thrown every way and falling a little; design units (the interface draws it).
engine::ParticleEmitter PressSparkles() {
  return {.burstCount = 18, .lifetime = 0.6f, .minSpeed = 200.0f, .maxSpeed = 420.0f, .spreadAngle = 180.0f,
          .gravity = 500.0f, .size = 22.0f, .startColor = {1.0f, 1.0f, 0.9f, 1.0f},
          .endColor = {1.0f, 0.62f, 0.12f, 0.0f}};
}

float ScreenValue(const nlohmann::json& screens, const char* name) {
  if (!screens.contains(name) || !screens.at(name).is_number()) {
    throw std::invalid_argument(std::string("scene values: screens.") + name + " needs a number");
  }
  return screens.at(name).get<float>();
}

// A screen object stretched over the interface, inactive, carrying the component T.
template <class T>
T* ScreenObject(InterfaceBuilder& builder, const char* name, engine::Transform& root) {
  RectTransform* rect = builder.Stretched(name, root);
  rect->gameObject().SetActive(false);
  return rect->gameObject().AddComponent<T>();
}

// A popup with its backdrop and its panel with a close control, resting at `targetY`; the panel's
// contents come from BuildPopupContents.
template <class T>
T* Popup(InterfaceBuilder& builder, const char* name, engine::Transform& root, float targetY) {
  T* popup = ScreenObject<T>(builder, name, root);
  popup->cover = builder.Picture(*builder.Stretched("cover", popup->transform()), "pop_cover", true, true);
  RectTransform* board = builder.Element("board", popup->transform());
  board->SetSizeDelta({580.0f, 440.0f});
  popup->board = builder.Picture(*board, "pop_board", true, true);
  popup->targetY = targetY;
  builder.CloseControl(*board, *popup);
  return popup;
}

// A side screen with its backdrop and a panel along one edge (anchored at `edge`, 0 left or 1
// right, `width` design units wide, as tall as the screen), resting at `targetX`.
template <class T>
T* SideScreen(InterfaceBuilder& builder, const char* name, engine::Transform& root, const nlohmann::json& screens,
              float edge, float width, const char* targetName, const char* title) {
  T* side = ScreenObject<T>(builder, name, root);
  side->cover = builder.Picture(*builder.Stretched("cover", side->transform()), "pop_cover", true, true);
  RectTransform* board = builder.Element("board", side->transform());
  board->SetAnchors({edge, 0.0f}, {edge, 1.0f});
  board->SetSizeDelta({width, 0.0f});
  side->board = builder.Picture(*board, "side_board", true, true);
  side->targetX = ScreenValue(screens, targetName);
  side->sensitivity = ScreenValue(screens, "sensitivity");
  board->SetAnchoredPosition({side->targetX, 0.0f});
  RectTransform* heading = builder.Element("title", board->transform());
  heading->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  heading->SetAnchoredPosition({0.0f, -120.0f});
  heading->SetSizeDelta({width - 160.0f, 80.0f});
  InterfaceBuilder::Words(*heading, title, 48.0f, kInk);
  builder.CloseControl(*board, *side);
  return side;
}

// One of the lost-board notice's two controls: words on a raised button, `x` from the middle.
void NoticeAnswer(InterfaceBuilder& builder, RectTransform& panel, const char* name, const char* button,
                  const char* words, float x, std::function<void()> action) {
  RectTransform* rect = builder.Element(name, panel.transform());
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect->SetAnchoredPosition({x, 74.0f});
  rect->SetSizeDelta({220.0f, 100.0f});
  builder.Control(*rect, button, std::move(action), true);
  InterfaceBuilder::LightWords(*builder.Stretched("label", rect->transform()), words, 36.0f);
}

// The notice that the board can no longer be won: its words and the two ways back, undo and retry.
// Hidden until the board asks for it; the panel itself lets swipes through to the tiles beneath.
void BuildLostNotice(InterfaceBuilder& builder, GameRoot& hud) {
  RectTransform* panel = builder.Placed("lostNotice", hud.transform());
  panel->SetSizeDelta({540.0f, 230.0f});
  Image* notice = builder.Picture(*panel, "common_panel", false, true);
  RectTransform* words = builder.Element("words", panel->transform());
  words->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  words->SetAnchoredPosition({0.0f, -56.0f});
  words->SetSizeDelta({500.0f, 60.0f});
  hud.lostNoticeText = InterfaceBuilder::Words(*words, "No way to win from here", 38.0f, kInk);
  const auto board = [] { return GameManager::Instance(); };
  NoticeAnswer(builder, *panel, "noticeUndoButton", "common_btn_orange", "UNDO", -125.0f, [board] {
    if (GameManager* shown = board()) shown->UnDo(false);
  });
  NoticeAnswer(builder, *panel, "noticeRetryButton", "common_btn_blue", "RETRY", 125.0f, [board] {
    if (GameManager* shown = board()) shown->Retry();
  });
  panel->gameObject().SetActive(false);
  hud.lostNotice = notice;
}

// The HUD over the board. The tap control lies on top of the HUD's controls so that every tap of
// the closing suitcase reaches the board, and passes each pointer event on to the controls and
// tiles beneath it.
GameRoot* BuildHud(InterfaceBuilder& builder, engine::Transform& root) {
  RectTransform* hudRect = builder.Stretched("GameRoot", root);
  engine::Transform& hudNode = hudRect->transform();
  auto* hud = hudRect->gameObject().AddComponent<GameRoot>();
  const engine::Ref<GameRoot> hudRef(hud);
  const auto screens = [] { return UIManager::Instance(); };

  RectTransform* shade = builder.Stretched("cover", hudNode);
  hud->cover = InterfaceBuilder::Plain(*shade, kShade, false);

  RectTransform* caption = builder.Placed("levelText", hudNode);
  caption->SetSizeDelta({320.0f, 120.0f});
  hud->levelText = InterfaceBuilder::Words(*caption, "STAGE\n1", 46.0f, kInk);
  hud->levelText->SetOutline(kInkOutline);  // the room behind it darkens under the HUD's shade

  hud->tipImage = builder.Picture(*builder.Placed("tipImage", hudNode), "game_tip", false);
  builder.Caption(hud->tipImage->transform(), "Swipe the furniture into the suitcase!", 30.0f, kInk, kInkOutline, 4.0f);

  RectTransform* undo = builder.Placed("undoButton", hudNode);
  hud->undoButton = builder.Control(*undo, "game_undo", [] {
    if (GameManager* board = GameManager::Instance()) board->UnDo(false);
  });
  hud->undoButton->SetInteractable(false);  // nothing to undo before the first move
  hud->undoButtonCover = builder.Picture(*builder.Element("undoButtonCover", undo->transform()), "game_button_glow", false);
  hud->undoButtonCover->gameObject().SetActive(false);

  RectTransform* reset = builder.Placed("resetButton", hudNode);
  hud->resetButton = builder.Control(*reset, "game_reset", [] {
    if (GameManager* board = GameManager::Instance()) board->Retry();
  });
  hud->resetButtonCover =
      builder.Picture(*builder.Element("resetButtonCover", reset->transform()), "game_button_glow", false);
  hud->resetButtonCover->gameObject().SetActive(false);

  hud->hintButton = builder.Control(*builder.Placed("hintButton", hudNode), "game_hint", [] {
    if (GameManager* board = GameManager::Instance()) board->Hint();
  });
  BuildLostNotice(builder, *hud);

  RectTransform* bottom = builder.Placed("bottomGroup", hudNode);
  hud->bottomGroup = &bottom->gameObject();
  RectTransform* skip = builder.Element("skipButton", bottom->transform());
  builder.Control(*skip, "game_skip", [hudRef] {
    if (GameRoot* shown = hudRef.Get()) shown->SkipVideo();
  });
  InterfaceBuilder::LightWords(*builder.Stretched("label", skip->transform()), "SKIP", 36.0f);

  builder.Control(*builder.Placed("settingsButton", hudNode), "game_settings", [screens] {
    if (UIManager* manager = screens()) manager->ShowSettingsRoot();
  });
  hud->handbookButton = builder.Control(*builder.Placed("handbookButton", hudNode), "game_handbook", [screens] {
    if (UIManager* manager = screens()) manager->ShowHandbook();
  });

  hud->pressImage = builder.Picture(*builder.Placed("pressImage", hudNode), "game_tap", false);
  builder.Caption(hud->pressImage->transform(), "TAP TO CLOSE!", 40.0f, kLabel, kLabelOutline, 6.0f);
  hud->pressImage->gameObject().SetActive(false);

  // The finger and its burst show and hide together.
  RectTransform* press = builder.Placed("guidePressEffect", hudNode);
  hud->guidePressEffect = press->gameObject().AddComponent<engine::ParticleEffect>(PressSparkles());
  RectTransform* finger = builder.Element("fingerImage", press->transform());
  finger->SetAnchoredPosition({70.0f, -55.0f});
  hud->fingerImage = builder.Picture(*finger, "game_hand", false);
  hud->fingerImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  press->gameObject().SetActive(false);

  RectTransform* tap = builder.Stretched("tapControl", hudNode);
  InterfaceBuilder::Plain(*tap, {1.0f, 1.0f, 1.0f, 0.0f}, true);
  tap->gameObject().AddComponent<engine::PointerDownTrigger>()->AddOnPointerDown([] {
    if (GameManager* board = GameManager::Instance()) board->Press();
  });
  tap->gameObject().AddComponent<Test>();
  return hud;
}

}  // namespace

UIManager* BuildInterface(engine::World& world, const nlohmann::json& values) {
  const nlohmann::json& screens = values.at("screens");
  InterfaceBuilder builder(world, values.at("layout"));
  engine::Canvas* canvas = engine::Canvas::Create(world, "Canvas");
  engine::Transform& root = canvas->transform();
  auto* manager = canvas->gameObject().AddComponent<UIManager>();

  manager->gameRoot = BuildHud(builder, root);
  CompleteRoot* complete = ScreenObject<CompleteRoot>(builder, "CompleteRoot", root);
  LayOutCompleteScreen(builder, *complete);
  manager->completeRoot = complete;
  HandbookRoot* handbook =
      SideScreen<HandbookRoot>(builder, "HandbookRoot", root, screens, 1.0f, 720.0f, "handbookTargetX", "HANDBOOK");
  LayOutHandbook(builder, *handbook);
  manager->handbookRoot = handbook;
  SettingsRoot* settings = SideScreen<SettingsRoot>(builder, "SettingsRoot", root, screens, 0.0f, 560.0f,
                                                     "settingsTargetX", "SETTINGS");
  LayOutSettingsScreen(builder, *settings);
  manager->settingsRoot = settings;

  GiftPopRoot* gift = ScreenObject<GiftPopRoot>(builder, "GiftPopRoot", root);
  LayOutGiftPopup(builder, *gift);
  manager->giftPopRoot = gift;

  const float targetY = ScreenValue(screens, "popupTargetY");
  manager->exitPopRoot = Popup<ExitPopRoot>(builder, "ExitPopRoot", root, targetY);
  manager->preRatePopRoot = Popup<PreRatePopRoot>(builder, "PreRatePopRoot", root, targetY);
  manager->ratePopRoot = Popup<RatePopRoot>(builder, "RatePopRoot", root, targetY);
  manager->feedbackPopRoot = Popup<FeedbackPopRoot>(builder, "FeedbackPopRoot", root, targetY);
  manager->notReadyPopRoot = Popup<NotReadyPopRoot>(builder, "NotReadyPopRoot", root, targetY);

  RectTransform* overlay = builder.Stretched("AdRoot", root);
  overlay->gameObject().SetActive(false);
  manager->adRoot = overlay->gameObject().AddComponent<AdRoot>();
  BuildPopupContents(builder, *manager);
  return manager;
}
