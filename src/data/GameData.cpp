// The player progress store and the level tables it holds.
#include "data/GameData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "host/FlurryManager.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

namespace {

// These strings are the save format: under a renamed key, an existing save reads as absent and
// falls back to the defaults. Keys ending in an underscore are prefixes that NumberedKey
// completes.
constexpr std::string_view kLevelNumKey = "level_num";
constexpr std::string_view kWonLevelKey = "won_level";
constexpr std::string_view kWonRewardKey = "won_level_reward";
constexpr std::string_view kTypeUnlockedKey = "type_unlocked_";
constexpr std::string_view kLastUnlockedKey = "last_unlocked_type";
constexpr std::string_view kSecondFreshUnlockedKey = "secondfresh_unlocked_type";
constexpr std::string_view kSfxSwitchKey = "sfx_switch";
constexpr std::string_view kVibrateSwitchKey = "vibrate_switch";
constexpr std::string_view kMotionSwitchKey = "motion_switch";  // absent until the player sets it
constexpr std::string_view kCoinNumKey = "coin_num";
constexpr std::string_view kMultipleTimesKey = "multiple_times";
constexpr std::string_view kDrawTimesKey = "draw_times";
constexpr std::string_view kHasRateKey = "has_rate";
constexpr std::string_view kTypeNewKey = "type_new_";
constexpr std::string_view kFirstEnterLevelKey = "first_enter_level_";

// For example, kTypeUnlockedKey with 7 gives "type_unlocked_7".
std::string NumberedKey(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// Balances and counters are ints that stop at the ends of their range instead of overflowing.
int Saturate(long long value) {
  // Callers must widen to long long before they add, or the sum overflows before it gets here. A
  // balance of 2147483647 plus 5 stays 2147483647.
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

GameData::GameData() : store_(std::make_shared<engine::MemoryStore>()) {}

GameData& GameData::Instance() { return engine::Engine::Current().Service<GameData>(); }

// Swaps the store only: the cached fields keep their old values until Init(), and nothing is
// copied from the previous store. Null is refused because every read and write dereferences
// store_.
void GameData::SetStore(std::shared_ptr<engine::KeyValueStore> store) {
  if (store == nullptr) throw std::invalid_argument("GameData::SetStore needs a store");
  store_ = std::move(store);
}

// Exactly 1 counts as true; any other stored number reads as false, with no log line.
bool GameData::ReadBool(std::string_view key, int defaultValue) const { return store_->GetInt(key, defaultValue) == 1; }

int GameData::ReadInRange(std::string_view key, int defaultValue, int lowest, int highest) const {
  const int value = store_->GetInt(key, defaultValue);
  if (value >= lowest && value <= highest) return value;
  // Damaged or written by something else: the value is treated as absent, the rest kept.
  if (reportedKeys_.insert(std::string(key)).second) {
    engine::Log::Warning("progress: " + std::string(key) + " holds " + std::to_string(value) + ", outside " +
                           std::to_string(lowest) + " … " + std::to_string(highest) + "; read as " +
                           std::to_string(defaultValue));
  }
  // The default is not written back, so the store keeps the odd value until that key is next
  // written.
  return defaultValue;
}

void GameData::Init() {
  constexpr int kMost = std::numeric_limits<int>::max();
  const int typeCount = kItemTypeCount;
  // The upper bound is the int limit rather than kLastLevelIndex, so that a level too high is
  // capped below instead of falling back to 0: a stored 150000 becomes 99998.
  level_num = ReadInRange(kLevelNumKey, 0, 0, kMost);
  if (level_num > kLastLevelIndex) {
    // Further than the game can show: kept as far as it can.
    engine::Log::Warning("progress: level_num holds " + std::to_string(level_num) + "; played on from the last level, " +
                           std::to_string(kLastLevelIndex));
    level_num = kLastLevelIndex;
  }
  // −1 is both the default and a legal stored value, since clearWonLevel writes it; it therefore
  // raises no warning.
  wonLevel = ReadInRange(kWonLevelKey, -1, -1, kLastLevelIndex);
  wonReward = ReadInRange(kWonRewardKey, 0, 0, kMost);
  // The unlocked types are held twice, as flags indexed by type and as a list. Both are emptied
  // first so that a repeated Init() leaves no duplicates, and TypeUnlock must update both.
  types_unlock.assign(static_cast<std::size_t>(typeCount), false);
  unlockedTypesList.clear();
  for (int type = 0; type < typeCount; ++type) {
    if (ReadBool(NumberedKey(kTypeUnlockedKey, type), 0)) {
      types_unlock[static_cast<std::size_t>(type)] = true;
      unlockedTypesList.push_back(type);
    }
  }
  // The rebuilt list is in type order, not unlock order, so the two latest unlocks need keys of
  // their own.
  lastUnlockedType = ReadInRange(kLastUnlockedKey, -1, -1, typeCount - 1);
  secondFreshUnlockedType = ReadInRange(kSecondFreshUnlockedKey, -1, -1, typeCount - 1);
  sfxSwitch = ReadBool(kSfxSwitchKey, 1);
  vibrateSwitch = ReadBool(kVibrateSwitchKey, 1);
  // Three states share one integer: −1 for never set, 0 for off, 1 for on. Anything else also ends
  // up as never set.
  const int motion = ReadInRange(kMotionSwitchKey, -1, -1, 1);
  motionSwitch = motion < 0 ? std::nullopt : std::optional<bool>(motion == 1);
  coin_num = ReadInRange(kCoinNumKey, 0, 0, kMost);
  multiple_times = ReadInRange(kMultipleTimesKey, 0, 0, kMost);
  draw_times = ReadInRange(kDrawTimesKey, 0, 0, kMost);
  hasRate = ReadBool(kHasRateKey, 0);
}

void GameData::InitLevel(std::string_view textAsset) { level_info = ReadLevelTable(textAsset); }

void GameData::InitOrder(std::string_view textAsset) {
  // Parsed into a local first: if the reader throws, all four lists still belong to the same
  // earlier table.
  TypeOrderTable table = ReadTypeOrderTable(textAsset, kItemTypeCount);
  unlockOrder = std::move(table.unlockOrder);
  displayOrder = std::move(table.displayOrder);
  firstChoiceList = std::move(table.firstChoiceList);
  displayName = std::move(table.displayName);
}

const LevelGrid& GameData::getLevelInfo(int levelIndex) const { return LevelForIndex(level_info, levelIndex); }

void GameData::addLevelNum() {
  level_num = std::min(level_num + 1, kLastLevelIndex);
  store_->SetInt(kLevelNumKey, level_num);
}

void GameData::setWonLevel(int level, int reward) {
  wonReward = reward;
  wonLevel = level;
  // The group lasts until the function returns, so it spans both writes: a level and its reward
  // belong together.
  const engine::KeyValueStore::WriteGroup writes(*store_);
  store_->SetInt(kWonRewardKey, wonReward);
  store_->SetInt(kWonLevelKey, wonLevel);
}

void GameData::clearWonLevel() {
  wonLevel = -1;
  wonReward = 0;
  // The reward left beside it is never read without a won level.
  store_->SetInt(kWonLevelKey, wonLevel);
}

// The stored flag means "already entered", so an absent key reads as 0 and counts as a first
// entry.
bool GameData::isFirstEnterLevel(int level) const { return store_->GetInt(NumberedKey(kFirstEnterLevelKey, level), 0) == 0; }

void GameData::setFirstEnterLevel(int level) { store_->SetInt(NumberedKey(kFirstEnterLevelKey, level), 1); }

// Takes the first locked type from the chosen end. With the order 4, 2, 9 and only 4 unlocked,
// level progress gives 2 and a draw gives 9. The locked test searches unlockedTypesList, which
// getUnlockedTypesList hands out for writing, so a caller's edit there changes the choice.
int GameData::TypeUnlock(bool passLevel) {
  const auto isLocked = [this](int type) {
    return std::find(unlockedTypesList.begin(), unlockedTypesList.end(), type) == unlockedTypesList.end();
  };
  int type = -1;
  if (passLevel) {
    const auto found = std::find_if(unlockOrder.begin(), unlockOrder.end(), isLocked);
    if (found != unlockOrder.end()) type = *found;
  } else {
    const auto found = std::find_if(unlockOrder.rbegin(), unlockOrder.rend(), isLocked);
    if (found != unlockOrder.rend()) type = *found;
  }
  // Also reached when the unlock order is empty; nothing has been changed or stored by then.
  if (type < 0) return -1;

  unlockedTypesList.push_back(type);
  // Needs Init() to have sized types_unlock; at() throws on an index beyond it.
  types_unlock.at(static_cast<std::size_t>(type)) = true;
  const engine::KeyValueStore::WriteGroup writes(*store_);
  store_->SetInt(NumberedKey(kTypeUnlockedKey, type), 1);
  FlurryManager::Instance().Log(FlurryManager::RESOURCE, "resource_book", "book_" + std::to_string(type));
  // Must run before lastUnlockedType is overwritten. If the last was 4 and type 2 is unlocked now,
  // the last becomes 2 and the second 4. On the very first unlock the last is −1, so the second is
  // left alone.
  if (lastUnlockedType >= 0) secondFreshUnlockedType = lastUnlockedType;
  lastUnlockedType = type;
  store_->SetInt(kLastUnlockedKey, lastUnlockedType);
  store_->SetInt(kSecondFreshUnlockedKey, secondFreshUnlockedType);
  return type;
}

bool GameData::getTypeNew(int type) const { return store_->GetInt(NumberedKey(kTypeNewKey, type), 0) == 0; }

void GameData::setTypeNew(int type) { store_->SetInt(NumberedKey(kTypeNewKey, type), 1); }

void GameData::addCoinNum(int num) {
  coin_num = Saturate(static_cast<long long>(coin_num) + num);
  store_->SetInt(kCoinNumKey, coin_num);
}

bool GameData::costCoinNum(int num) {
  // A price equal to the balance is accepted and leaves 0.
  if (coin_num < num) return false;
  coin_num = Saturate(static_cast<long long>(coin_num) - num);
  store_->SetInt(kCoinNumKey, coin_num);
  return true;
}

void GameData::addMultipleTimes() {
  multiple_times = Saturate(multiple_times + 1LL);
  store_->SetInt(kMultipleTimesKey, multiple_times);
}

void GameData::addDrawTimes() {
  draw_times = Saturate(draw_times + 1LL);
  store_->SetInt(kDrawTimesKey, draw_times);
}

void GameData::setHasRate() {
  hasRate = true;
  store_->SetInt(kHasRateKey, 1);
}

// Flips the cached field, not the stored value, so Init() must have loaded it first; otherwise the
// default is what gets flipped.
void GameData::changeSfxSwitch() {
  sfxSwitch = !sfxSwitch;
  store_->SetInt(kSfxSwitchKey, sfxSwitch ? 1 : 0);
}

void GameData::changeVibrateSwitch() {
  vibrateSwitch = !vibrateSwitch;
  store_->SetInt(kVibrateSwitchKey, vibrateSwitch ? 1 : 0);
}

// Takes the value instead of flipping it, because the switch may still be empty and have nothing
// to flip.
void GameData::setMotionSwitch(bool on) {
  motionSwitch = on;
  store_->SetInt(kMotionSwitchKey, on ? 1 : 0);
}
