// The handbook's cards and their grid, opening and closing, the draw price and the draws. The
// drags are in HandbookDrag.cpp, the video and its coins in HandbookCoins.cpp.
#include "screens/HandbookRoot.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"
#include "screens/Widgets.h"

namespace {

using engine::Vector2;

constexpr Vector2 kLargeCard{HandbookRoot::kLargeCardSide, HandbookRoot::kLargeCardSide};
constexpr Vector2 kSmallCard{HandbookRoot::kSmallCardSide, HandbookRoot::kSmallCardSide};
constexpr Vector2 kPictureSize{73.0f, 73.0f};  // before the picture takes its sprite's size

// "Group_" and the slot, two digits at least.
std::string CardName(int slot) {
  const std::string number = std::to_string(slot);
  // Slot 7 gives "Group_07" and slot 12 "Group_12". The size test keeps the unsigned subtraction
  // from wrapping once a number has three digits.
  return "Group_" + std::string(number.size() < 2 ? 2 - number.size() : 0, '0') + number;
}

}  // namespace

// Six slots make a block of two rows: the large card's row, then three small ones. Slot 7 is block
// 1, row 2, place 1; the large card is on the right there, so it is the lower small card on the
// left, at x -142 and y -446 - 193 = -639.
HandbookRoot::CardPlace HandbookRoot::CardPlaceOf(int slot) {
  const int block = slot / 6;
  const int row = slot / 3;
  const int place = slot % 3;
  const float top = -kBlockHeight * static_cast<float>(block) - 10.0f;
  if (row % 2 == 1) {
    return {kSmallCard, {142.0f * static_cast<float>(place) - 142.0f, -kBlockHeight * static_cast<float>(block) - 355.0f}};
  }
  // Even blocks have the large card on the left, odd ones on the right.
  const bool largeLeft = row % 4 == 0;
  const int large = largeLeft ? 0 : 2;
  if (place == large) return {kLargeCard, {largeLeft ? -76.0f : 76.0f, top - 127.0f}};
  // The two small cards take the places the large one leaves, upper first: 1 and 2 beside a large
  // card on the left, 0 and 1 beside one on the right. Their offsets, 61 and 193, differ by a
  // small side of 122 plus a gap of 10.
  const bool upper = place == (largeLeft ? 1 : 0);
  return {kSmallCard, {largeLeft ? 142.0f : -142.0f, top - (upper ? 61.0f : 193.0f)}};
}

// Full blocks count whole; three to five cards left over reach the second row and add another
// block, fewer add 284. For 41 cards that is 6 blocks and 5 left over: 7 × 436 = 3052.
float HandbookRoot::ContentHeight(int count) {
  const float blocks = static_cast<float>(count / 6);
  return kBlockHeight * blocks + (count % 6 >= 3 ? kBlockHeight : 284.0f);
}

int HandbookRoot::getDrawCost(int num) {
  if (num < 0) return 200;
  const long long k = num;
  // Worked out in 64 bits because the square outgrows an int; from 46332 draws on the price stays
  // at the largest int. After 10 draws it is 100 + 190 + 200 = 490.
  const long long price = k * k + 19 * k + 200;
  return price > 2147483647LL ? 2147483647 : static_cast<int>(price);
}

void HandbookRoot::OnWake() { BuildCards(); }

// Meant to run once: it adds cards without removing earlier ones, so a second call would lay a
// second set over the first.
void HandbookRoot::BuildCards() {
  const ResourceManager& resources = ResourceManager::Instance();
  const std::vector<int>& displayOrder = GameData::Instance().getDisplayOrder();
  const int count = static_cast<int>(resources.cubes.size());
  // Both lists get their full length before the container is checked, so the counts taken from
  // their size hold even when no card can be built; readers must expect empty entries.
  sprite_bgs.assign(static_cast<std::size_t>(count), {});
  sprites.assign(static_cast<std::size_t>(count), {});
  engine::RectTransform* holder = content.Get();
  if (holder == nullptr) return;
  holder->SetSizeDelta({holder->sizeDelta().x, ContentHeight(count)});
  engine::World& world = gameObject().world();
  for (int slot = 0; slot < count; ++slot) {
    const CardPlace place = CardPlaceOf(slot);
    engine::RectTransform* card = engine::CreateInterfaceObject(world, CardName(slot), &holder->transform());
    card->transform().SetLocalScale(engine::Vector3(1.0f));
    // Anchored to the content's top centre, the point CardPlaceOf measures from, which is why its
    // y values are negative.
    card->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    card->SetSizeDelta(place.size);
    card->SetAnchoredPosition(place.position);
    auto* background = card->gameObject().AddComponent<engine::Image>();
    background->SetSprite(resources.uiAtlas, "tujian_bg05");
    background->SetType(engine::ImageType::Sliced);
    sprite_bgs[static_cast<std::size_t>(slot)] = background;

    engine::RectTransform* picture = engine::CreateInterfaceObject(world, "Sprite", &card->transform());
    picture->transform().SetLocalScale(engine::Vector3(1.0f));
    picture->SetSizeDelta(kPictureSize);
    picture->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = picture->gameObject().AddComponent<engine::Image>();
    // A slot past the end of the order table shows the type of its own number, while SlotUnlocked
    // reports such a slot as locked.
    const int type = slot < static_cast<int>(displayOrder.size()) ? displayOrder[static_cast<std::size_t>(slot)] : slot;
    image->SetSprite(resources.bookAtlas, "things_" + std::to_string(type));
    // Each picture needs its own copy, because updateSpriteState sets "_Amount" card by card; a
    // shared material would darken or light them together.
    image->SetMaterial(spriteMaterial ? spriteMaterial->Copy() : std::make_shared<engine::Material>("card"));
    image->SetNativeSize();
    // A picture larger than its card (a table read at run time that puts a large picture on a
    // small card) is shrunk to fit it.
    const float most = place.size.x * kPictureShare;
    const Vector2 native = picture->sizeDelta();
    // One factor for both sides keeps the proportions: on a small card the limit is 109.8, so a
    // 200 × 100 picture becomes 109.8 × 54.9. Smaller pictures are not enlarged.
    if (native.x > most || native.y > most) picture->SetSizeDelta(native * (most / std::max(native.x, native.y)));
    sprites[static_cast<std::size_t>(slot)] = image;
  }
  if (additionalNumText) additionalNumText->SetText("+" + std::to_string(Additional_Num));
  time = screens::kNoCountUp;
}

void HandbookRoot::OnEnable() {
  ShowBalance(GameData::Instance().getCoinNum());
  updateSpriteState();
}

void HandbookRoot::ShowBalance(int coins) {
  // Kept even when there is no text to write to, since VideoReward starts its count-up from this
  // number.
  shown_num = coins;
  if (gemNumText) gemNumText->SetText(std::to_string(coins));
}

bool HandbookRoot::SlotUnlocked(int slot) {
  const GameData& progress = GameData::Instance();
  const std::vector<int>& displayOrder = progress.getDisplayOrder();
  return slot < static_cast<int>(displayOrder.size()) &&
         progress.getTypesUnlock(displayOrder[static_cast<std::size_t>(slot)]);
}

int HandbookRoot::UnlockedCount() const {
  int unlocked = 0;
  for (int slot = 0; slot < static_cast<int>(sprites.size()); ++slot) unlocked += SlotUnlocked(slot) ? 1 : 0;
  return unlocked;
}

// Derives the whole look from the stored progress, so it has to run after any change to coins,
// draws or unlocked types.
void HandbookRoot::updateSpriteState() {
  const GameData& progress = GameData::Instance();
  const int count = static_cast<int>(sprites.size());
  for (int slot = 0; slot < count; ++slot) {
    engine::Image* image = sprites[static_cast<std::size_t>(slot)].Get();
    if (image != nullptr && image->material()) image->material()->SetFloat("_Amount", SlotUnlocked(slot) ? 0.0f : 1.0f);
  }
  const int unlocked = UnlockedCount();
  // With no cards the share would divide by zero, so the bar and its text are left as they are.
  if (count > 0) {
    if (engine::Slider* bar = unlockProgress.Get()) bar->SetValue(static_cast<float>(unlocked) / static_cast<float>(count));
    if (unlockProgessText) unlockProgessText->SetText(std::to_string(unlocked) + "/" + std::to_string(count));
  }
  // Draw charges this stored price rather than working it out again, so it must be refreshed after
  // each draw, which GetDraw does.
  draw_cost = getDrawCost(progress.getDrawTimes());
  if (drawCostText) drawCostText->SetText(std::to_string(draw_cost));
  // Coins alone are not enough: at 41 of 41 the button is off whatever the balance.
  const bool usable = progress.getCoinNum() >= draw_cost && unlocked < count;
  if (engine::Button* button = drawButton.Get()) button->SetInteractable(usable);
  screens::SetShown(drawButtonCover, !usable);
}

void HandbookRoot::Open() { SlideIn(kOffscreenX); }

void HandbookRoot::Close() { SlideOut(kOffscreenX); }

void HandbookRoot::Draw() {
  GameData& progress = GameData::Instance();
  // With every type unlocked a draw would buy nothing: it is refused before any payment.
  if (UnlockedCount() >= static_cast<int>(sprites.size())) return;
  // The payment, the count of draws and the unlock are one event: a kill leaves all or none.
  const engine::KeyValueStore::WriteGroup writes(progress.store());
  // A failed payment returns before the draw is counted or a type unlocked.
  if (!progress.costCoinNum(draw_cost)) return;
  // Comes after the payment, so the number it puts on screen is the reduced balance.
  StopCountUp();
  progress.addDrawTimes();
  if (UIManager* screens = UIManager::Instance()) {
    // Must precede GetDraw, whose presentation adds 1 to the count. GetDraw itself does not reset
    // it, so an unlock that comes without a paid draw counts on from there.
    if (GiftPopRoot* gift = screens->giftPopRoot.Get()) gift->gift_times = 0;
  }
  GetDraw();
}

void HandbookRoot::GetDraw() {
  const int type = GameData::Instance().TypeUnlock(false);
  // Refreshed before the -1 test, so the cards and the next price are up to date even when there
  // was nothing left to unlock.
  updateSpriteState();
  if (type == -1) return;
  if (UIManager* screens = UIManager::Instance()) screens->Gift(type);
}

void HandbookRoot::DrawButtonWrong() {
  UIManager* screens = UIManager::Instance();
  if (engine::Button* button = drawButton.Get(); screens != nullptr && button != nullptr) {
    screens->ButtonWrong(button->transform());
  }
}
