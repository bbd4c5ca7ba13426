// The player's progress and the level content: the level reached, unlocked and seen item types,
// coins, counters, the rating flag, the sound, vibration and motion switches, and the two level
// tables.
// Every change of progress is written through to the key-value store at once; the store is the
// save. Reads of progress come from fields that Init() reloads from the store.
//
// The store is handed in: the program opens its store once at start-up (an SQLite file on the
// desktop, browser storage on the web, memory for the headless driver) and passes it to SetStore
// before the first scene loads. Until then GameData keeps progress in a memory store of its own,
// which is what tests start from. GameData shares ownership of the store it was given.
//
// There is one GameData per engine, made on first use and ended with it, the store let go with it.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/LevelTables.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

class GameData final : public engine::EngineService {
 public:
  // The highest level index: the player sees index + 1, which must fit the stage caption and stay
  // clear of the int range. Progress stops there.
  static constexpr int kLastLevelIndex = 99'998;

  // Progress in a memory store of its own.
  GameData();

  // The running engine's.
  static GameData& Instance();

  // The store progress is kept in from now on; call Init() to read it.
  void SetStore(std::shared_ptr<engine::KeyValueStore> store);
  engine::KeyValueStore& store() { return *store_; }

  // Reloads every cached value from the store, for the kItemTypeCount item types of the type-order
  // table. A value outside its range (a negative level or balance, a type that does not exist) is
  // read as absent and said in the log.
  void Init();

  // Replace the level table and the type-order table with the ones read from `text`. A table that
  // breaks its format throws TableError and leaves the previous table in place.
  void InitLevel(std::string_view textAsset);
  void InitOrder(std::string_view textAsset);

  // The grid of level index `levelIndex` (≥ 0). Past the last of the L levels, levels 50 … L − 1
  // repeat. Throws std::out_of_range for a negative index or before a level table was read.
  const LevelGrid& getLevelInfo(int levelIndex) const;
  const std::vector<int>& getUnlockOrder() const { return unlockOrder; }
  const std::vector<int>& getDisplayOrder() const { return displayOrder; }
  const std::vector<int>& getFirstChoiceList() const { return firstChoiceList; }
  const std::string& getDisplayName(int num) const { return displayName.at(static_cast<std::size_t>(num)); }

  int getLevelNum() const { return level_num; }
  void addLevelNum();
  // A level won and not yet moved on from, with the reward it pays (the base reward, or the
  // multiplied one once its video has been watched): kept from the winning move to the next level,
  // so that a game closed in between (on the complete screen, while the car drives off, killed by
  // the system) still gets the level and its coins at the next start. getWonLevel is −1 when no
  // level waits.
  int getWonLevel() const { return wonLevel; }
  int getWonReward() const { return wonReward; }
  void setWonLevel(int level, int reward);
  void clearWonLevel();
  bool isFirstEnterLevel(int level) const;
  void setFirstEnterLevel(int level);

  bool getTypesUnlock(int num) const { return types_unlock.at(static_cast<std::size_t>(num)); }
  // The live list of unlocked types: increasing after Init, later unlocks appended.
  std::vector<int>& getUnlockedTypesList() { return unlockedTypesList; }
  int getLastUnlockedType() const { return lastUnlockedType; }
  int getSecondFreshUnlockedType() const { return secondFreshUnlockedType; }
  // Unlocks the next type of the unlock order, from its front for level progress (passLevel) or
  // from its back for a handbook draw; returns it, or −1 when every type is unlocked.
  int TypeUnlock(bool passLevel);
  // True while `type` has not yet been shown on the board; setTypeNew marks it shown.
  bool getTypeNew(int type) const;
  void setTypeNew(int type);

  int getCoinNum() const { return coin_num; }
  void addCoinNum(int num);
  // Pays `num` coins if the balance covers it; false (and nothing changes) when it does not.
  bool costCoinNum(int num);
  int getMultipleTimes() const { return multiple_times; }
  void addMultipleTimes();
  int getDrawTimes() const { return draw_times; }
  void addDrawTimes();
  bool getHasRate() const { return hasRate; }
  void setHasRate();

  bool getSfxSwitch() const { return sfxSwitch; }
  void changeSfxSwitch();
  bool getVibrateSwitch() const { return vibrateSwitch; }
  void changeVibrateSwitch();
  // The player's motion switch (on: the game's full motion; off: reduced motion), empty until the
  // player first sets it. ReducedMotion decides from it; nothing else reads it.
  std::optional<bool> getMotionSwitch() const { return motionSwitch; }
  void setMotionSwitch(bool on);

 private:
  bool ReadBool(std::string_view key, int defaultValue) const;
  // The integer under `key` when it lies in lowest … highest; otherwise `defaultValue`, as if the
  // key were absent, with one log line per key.
  int ReadInRange(std::string_view key, int defaultValue, int lowest, int highest) const;

  std::shared_ptr<engine::KeyValueStore> store_;
  mutable std::set<std::string> reportedKeys_;  // damaged values already said in the log

  int level_num = 0;
  int wonLevel = -1;
  int wonReward = 0;
  std::vector<LevelGrid> level_info;
  std::vector<bool> types_unlock;
  std::vector<int> unlockedTypesList;
  int lastUnlockedType = -1;
  int secondFreshUnlockedType = -1;
  std::vector<int> unlockOrder;
  std::vector<int> displayOrder;
  std::vector<int> firstChoiceList;
  std::vector<std::string> displayName;
  bool sfxSwitch = true;
  bool vibrateSwitch = true;
  std::optional<bool> motionSwitch;
  int coin_num = 0;
  int multiple_times = 0;
  int draw_times = 0;
  bool hasRate = false;
};
