// Laying out the handbook's panel.
#include "content/HandbookScreen.h"

#include "content/Tables.h"
#include "content/sprites/Palette.h"
#include "rules/LevelTables.h"
#include "engine/input/DragTrigger.h"
#include "engine/media/Material.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

using content::InterfaceBuilder;
using engine::RectTransform;
using engine::Vector2;

// Design units from the panel's top edge to the cards' area, and from its bottom edge.
constexpr float kCardsTop = 270.0f;
constexpr float kCardsBottom = 240.0f;
constexpr float kCardsWidth = 500.0f;  // the cards' grid is 406 wide

// Binds the screen's drag operations to the drags that start on `rect`: the decision and the
// panel's move at each step, in that order, before any other handler of the object.
void BindDrags(RectTransform& rect, HandbookRoot& screen) {
  const engine::Ref<HandbookRoot> shown(&screen);
  auto* drags = rect.gameObject().AddComponent<engine::DragTrigger>();
  drags->AddOnBeginDrag([shown] {
    if (HandbookRoot* open = shown.Get()) open->Begin_Drag();
  });
  drags->AddOnDrag([shown] {
    if (HandbookRoot* open = shown.Get()) {
      open->ScrollDrag();
      open->Drag();
    }
  });
  drags->AddOnPointerUp([shown] {
    if (HandbookRoot* open = shown.Get()) open->PointUp();
  });
}

// A raised button of `size` at `position` from the panel's bottom centre.
engine::Button* BottomButton(InterfaceBuilder& builder, RectTransform& board, const char* name, const char* sprite,
                             Vector2 position, std::function<void()> action) {
  RectTransform* rect = builder.Element(name, board.transform());
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect->SetAnchoredPosition(position);
  engine::Button* button = builder.Control(*rect, sprite, std::move(action), true);
  rect->SetSizeDelta({290.0f, 120.0f});
  return button;
}

// The coin counter and the progress of the collection, in a row under the title.
void LayOutCounters(InterfaceBuilder& builder, RectTransform& board, HandbookRoot& screen) {
  RectTransform* coins = builder.Element("gemCounter", board.transform());
  coins->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  coins->SetAnchoredPosition({-150.0f, -212.0f});
  builder.Picture(*coins, "common_pill", false, true);
  coins->SetSizeDelta({230.0f, 70.0f});
  engine::Image* icon = builder.Icon(coins->transform(), "tujian_diamond", {-80.0f, 2.0f});
  screen.gemTransform = &icon->gameObject();
  screen.gemNumText = builder.LightLabel(coins->transform(), "gemNumText", {28.0f, 0.0f}, {150.0f, 64.0f}, "0", 40.0f);
  screen.gemNumText->SetAlignment(engine::TextAlignment::MiddleLeft);

  RectTransform* bar = builder.Element("unlockProgress", board.transform());
  bar->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  bar->SetAnchoredPosition({100.0f, -212.0f});
  builder.Picture(*bar, "common_bar_bg", false, true);
  bar->SetSizeDelta({200.0f, 36.0f});
  RectTransform* fill = builder.Stretched("fill", bar->transform());
  builder.Picture(*fill, "common_bar_fill", false, true);
  auto* slider = bar->gameObject().AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(fill);
  slider->SetValue(0.0f);
  screen.unlockProgress = slider;
  screen.unlockProgessText =
      builder.Label(board.transform(), "unlockProgessText", {0.0f, 0.0f}, {110.0f, 60.0f}, "0/41", 36.0f, content::kInk);
  RectTransform* count = screen.unlockProgessText->rectTransform();
  count->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  count->SetAnchoredPosition({262.0f, -212.0f});
}

// The scrolled area of the cards: a sunken frame, the viewport that clips and scrolls them, and
// the content that the screen fills with cards.
void LayOutCards(InterfaceBuilder& builder, RectTransform& board, HandbookRoot& screen) {
  RectTransform* frame = builder.Element("cardsFrame", board.transform());
  frame->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  frame->SetSizeDelta({kCardsWidth, -(kCardsTop + kCardsBottom)});
  frame->SetAnchoredPosition({0.0f, (kCardsBottom - kCardsTop) / 2.0f});
  builder.Picture(*frame, "common_inset", false, true);

  RectTransform* viewport = builder.Stretched("scrollRect", frame->transform());
  viewport->SetSizeDelta({-12.0f, -12.0f});
  // Clear, but it takes the pointer between the cards, so a drag anywhere in the area scrolls.
  InterfaceBuilder::Plain(*viewport, {1.0f, 1.0f, 1.0f, 0.0f}, true);
  BindDrags(*viewport, screen);
  auto* scroll = viewport->gameObject().AddComponent<engine::ScrollView>();

  RectTransform* cards = builder.Element("content", viewport->transform());
  cards->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  cards->SetPivot({0.5f, 1.0f});
  cards->SetSizeDelta({0.0f, 0.0f});
  cards->SetAnchoredPosition({0.0f, 0.0f});
  scroll->SetContent(cards);
  screen.scrollRect = scroll;
  screen.content = cards;
  auto material = std::make_shared<engine::Material>("handbook_card");
  material->SetFloat("_Amount", 0.0f);
  screen.spriteMaterial = material;
}

// The draw button: "DRAW", the coin icon and the price; its cover, a grey face under the same
// words with a lock, shows while a draw is not possible and answers a press with a shake.
void LayOutDrawButton(InterfaceBuilder& builder, RectTransform& board, HandbookRoot& screen) {
  const engine::Ref<HandbookRoot> shown(&screen);
  engine::Button* draw = BottomButton(builder, board, "drawButton", "common_btn_green", {-155.0f, 130.0f}, [shown] {
    if (HandbookRoot* open = shown.Get()) open->Draw();
  });
  engine::Transform& node = draw->transform();
  RectTransform* cover = builder.Stretched("drawButtonCover", node);
  builder.Control(*cover, "common_btn_grey", [shown] {
    if (HandbookRoot* open = shown.Get()) open->DrawButtonWrong();
  }, true);
  screen.drawButtonCover = cover->gameObject().GetComponent<engine::Image>();
  builder.Icon(cover->transform(), "icon_lock", {-118.0f, 36.0f})->rectTransform()->SetSizeDelta({40.0f, 40.0f});
  builder.LightLabel(node, "label", {0.0f, 28.0f}, {220.0f, 50.0f}, "DRAW", 40.0f);
  engine::Image* gem = builder.Icon(node, "tujian_diamond", {-36.0f, -18.0f});
  gem->rectTransform()->SetSizeDelta({40.0f, 40.0f});
  screen.drawCostText = builder.LightLabel(node, "drawCostText", {30.0f, -18.0f}, {110.0f, 46.0f}, "200", 36.0f);
  screen.drawCostText->SetAlignment(engine::TextAlignment::MiddleLeft);
  screen.drawCostText->rectTransform()->SetPivot({0.0f, 0.5f});
  screen.drawCostText->rectTransform()->SetAnchoredPosition({-10.0f, -18.0f});
  screen.drawButton = draw;
}

// The video button: the video icon, "+300" and the coin icon.
void LayOutVideoButton(InterfaceBuilder& builder, RectTransform& board, HandbookRoot& screen) {
  const engine::Ref<HandbookRoot> shown(&screen);
  engine::Button* video = BottomButton(builder, board, "videoButton", "common_btn_orange", {155.0f, 130.0f}, [shown] {
    if (HandbookRoot* open = shown.Get()) open->Video();
  });
  engine::Transform& node = video->transform();
  builder.Icon(node, "icon_video", {-86.0f, 6.0f});
  screen.additionalNumText = builder.LightLabel(node, "additionalNumText", {20.0f, 6.0f}, {130.0f, 60.0f}, "+300", 44.0f);
  builder.Icon(node, "tujian_diamond", {102.0f, 6.0f})->rectTransform()->SetSizeDelta({44.0f, 44.0f});
  screen.videoButton = video;
}

}  // namespace

void LayOutHandbook(InterfaceBuilder& builder, HandbookRoot& screen) {
  engine::Image* panel = screen.board.Get();
  if (panel == nullptr) return;
  RectTransform& board = *panel->rectTransform();
  BindDrags(board, screen);
  LayOutCounters(builder, board, screen);
  LayOutCards(builder, board, screen);
  LayOutDrawButton(builder, board, screen);
  LayOutVideoButton(builder, board, screen);
}

std::vector<int> LargeCardTypes(int typeCount) {
  const TypeOrderTable table = ReadTypeOrderTable(TypeOrderTableText(), typeCount);
  std::vector<int> large;
  for (int slot = 0; slot < typeCount; ++slot) {
    if (HandbookRoot::CardPlaceOf(slot).size.x > HandbookRoot::kSmallCardSide) {
      large.push_back(table.displayOrder[static_cast<std::size_t>(slot)]);
    }
  }
  return large;
}
