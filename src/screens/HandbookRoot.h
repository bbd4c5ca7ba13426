// The handbook: a side screen that slides in from the right and shows one card for every item
// type, in the handbook order of the type-order table, locked (a dark silhouette) or unlocked, with
// the share unlocked, the coin balance (gems on screen) and two ways to fill the collection: a
// draw that pays the current price and unlocks one more type, presented in the gift popup, and a
// rewarded video that pays 300 coins, which fly from the draw button to the coin icon while the
// balance counts up. A horizontal drag pulls the panel out to close it; a vertical one scrolls the
// cards. The cards are built once, when the screen is first shown. Positions are design units,
// pointer positions pixels, times seconds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/BaseCoverRoot.h"
#include "screens/CoinFlight.h"

class HandbookRoot final : public BaseCoverRoot {
 public:
  // The panel's anchored x off the right edge of the screen.
  static constexpr float kOffscreenX = 360.0f;
  // The coins one handbook video pays.
  static constexpr int Additional_Num = 300;
  static constexpr float kCountUpTime = 0.8f;     // from the balance shown to the new balance
  static constexpr float kFlightSeconds = 0.5f;   // each coin's flight to the coin icon
  // One block of the grid: a large card beside two small ones, then a row of three small ones.
  static constexpr float kBlockHeight = 436.0f;
  static constexpr float kSmallCardSide = 122.0f;
  static constexpr float kLargeCardSide = 254.0f;
  // The most of a card's side that its picture may cover.
  static constexpr float kPictureShare = 0.9f;

  // Where the card of handbook slot `slot` lies in `content`: its size and its anchored position
  // from the content's top centre.
  struct CardPlace {
    engine::Vector2 size;
    engine::Vector2 position;
  };
  static CardPlace CardPlaceOf(int slot);
  // The height of a content holding `count` cards.
  static float ContentHeight(int count);
  // The price of the draw after `num` draws: 200, 220, 242, 266, …, each step 2 more than the one
  // before (k² + 19·k + 200); a negative count is priced as none.
  static int getDrawCost(int num);

  void Open() override;
  void Close() override;

  // The draw button: pays the price and unlocks one more type. Refused (nothing changes) when the
  // balance is below the price.
  void Draw();
  // Unlocks the next type from the back of the unlock order without payment (a paid draw, or the
  // gift popup's video) and presents it in the gift popup; with every type unlocked, only the
  // cards are refreshed.
  void GetDraw();
  // The video button: the handbook's video (VideoPurpose::HandbookCoins), or the not-ready popup.
  void Video();
  // Whether the handbook offers its video: it is shown with its video button.
  bool OffersVideo() const;
  // The handbook's video was watched: 300 coins, flying in while the balance counts up from the
  // number shown (`shown_num`).
  void VideoReward();
  // The refusal shake of the draw button.
  void DrawButtonWrong();
  // At each drag step, before Drag: decides once per drag whether it scrolls the cards (mainly
  // vertical: the panel stays) or moves the panel (mainly horizontal: the cards stay).
  void ScrollDrag();
  // At each drag step: the panel follows a horizontal drag to the right (never past `targetX`)
  // and the screen closes once the pointer is `sensitivity` × 100 pixels right of where it began.
  void Drag();
  // The pointer is released: a panel being dragged springs back to `targetX`.
  void PointUp();

  // Refreshes the cards' looks, the progress, the price and the draw button.
  void updateSpriteState();
  // The coin flight from the draw button to the coin icon.
  void ShowGem();

  // Whether the count-up is running.
  bool countingUp() const { return time < kCountUpTime; }
  // Whether the type of handbook slot `slot` is unlocked.
  static bool SlotUnlocked(int slot);
  // How many of the cards show unlocked types.
  int UnlockedCount() const;

  // Set in the scene.
  engine::Ref<engine::Text> gemNumText;        // the coin balance
  engine::Ref<engine::RectTransform> content;  // the scrolled container of the cards
  std::shared_ptr<const engine::Material> spriteMaterial;  // copied for every card's picture; "_Amount"
  engine::Ref<engine::Button> drawButton;
  engine::Ref<engine::Image> drawButtonCover;  // over the draw button while a draw is not possible
  engine::Ref<engine::Text> additionalNumText;  // "+300"
  engine::Ref<engine::Text> drawCostText;
  engine::Ref<engine::Button> videoButton;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Slider> unlockProgress;  // the share of types unlocked, 0 … 1
  engine::Ref<engine::Text> unlockProgessText;  // "7/41"

  // Set by the screen.
  std::vector<engine::Ref<engine::Image>> sprite_bgs;  // the cards' backgrounds, by slot
  std::vector<engine::Ref<engine::Image>> sprites;     // the cards' pictures, by slot
  int shown_num = 0;         // the balance on screen
  int origin_num = 0;        // the balance shown when the count-up starts
  int target_num = 0;        // the balance shown when it ends
  float time = screens::kNoCountUp;  // seconds into the count-up
  int draw_cost = 0;         // the price of the next draw
  std::vector<engine::Ref<engine::Image>> gems;  // the coins in flight; empty when none fly

  engine::Ref<engine::GameObject> gemTransform;  // set in the scene: the coin icon
  engine::Tween countUp;  // the count-up's clock

 protected:
  // The creation step: the cards, built the first time the screen is shown.
  void OnWake() override;
  // The shown step: the balance and everything updateSpriteState refreshes.
  void OnEnable() override;
 private:
  // The count-up from `origin_num` to `target_num` over kCountUpTime, which the first coin's
  // arrival starts.
  void StartCountUp();
  // A draw: the count-up stops, a flight still on its way counts nothing, and the balance shows
  // what the player holds.
  void StopCountUp();
  void BuildCards();
  void ShowBalance(int coins);
};
