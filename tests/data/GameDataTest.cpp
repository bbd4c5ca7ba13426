// The player progress store: defaults on a fresh store, write-through of every change, type unlocks
// from both ends of the unlock order, and the level tables it holds.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "content/Content.h"
#include "content/Tables.h"
#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "host/Platform.h"
#include "engine/app/HeadlessApp.h"
#include "engine/store/MemoryStore.h"
#include "presentation/ResourceManager.h"

namespace {

// Each test drives the one GameData instance through its public calls, then checks both what its
// getters return and what has reached the MemoryStore behind it. The fixture gives it a fresh
// store, a recording host and the type-order table before each test; the level table is left to
// the tests that need it. Calling Reload between changes and checks makes the values come from the
// store again, which shows that they were written and not just held in memory. Values that no
// getter can produce by itself, such as damaged numbers, are put straight into the store before a
// Reload.
constexpr int kTypes = 41;

// A fresh store, the shipped type-order table and a host that records what it is asked, as the
// game scene's start gives them to GameData.
class GameDataTest : public testing::Test {
 protected:
  // The store has to be set before Init, which takes the saved progress from it. GameData is a
  // single instance shared by all the tests, so this sequence also replaces what the test before
  // left in it.
  void SetUp() override {
    RegisterContent(app.engine().resources());
    ResourceManager::Instance().Load();
    Platform::SetHost(host);
    data.SetStore(store);
    data.Init();
    data.InitOrder(TypeOrderTableText());
  }

  // A new start of the game scene on the same store.
  void Reload() {
    // The store is not set again: Init reads the one already given, so a change that stayed only
    // in memory is lost here and the checks after it fail.
    data.Init();
    data.InitOrder(TypeOrderTableText());
  }

  // Picks the unlock log entries out of everything the host was asked, in call order. The size
  // test comes first because it guards the access to argument 1; that argument must hold a string,
  // or std::get throws.
  std::vector<HostCall> UnlockEvents() const {
    std::vector<HostCall> events;
    for (const HostCall& call : host->calls()) {
      if (call.arguments.size() == 3 && std::get<std::string>(call.arguments[1]) == "resource_book") events.push_back(call);
    }
    return events;
  }

  engine::HeadlessApp app;
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  std::shared_ptr<SimHost> host = std::make_shared<SimHost>();
  GameData& data = GameData::Instance();
};

// GIVEN a store with one damaged value (out of its range, or a text where a number belongs) WHEN
// loaded THEN that value reads as its default (a huge level as the last one the game can show),
// the other progress is kept, and the game can build the level it reads.
TEST_F(GameDataTest, GivenADamagedValue_WhenLoaded_ThenItReadsAsItsDefaultAndTheRestIsKept) {
  struct Case {
    const char* key;
    engine::KeyValueStore::Value stored;
    // The getter that belongs to the key, as a member pointer, so that one loop can check values
    // read by different methods.
    int (GameData::*read)() const;
    int expected;
  };
  const Case cases[] = {
      {"level_num", -1, &GameData::getLevelNum, 0},
      {"level_num", std::numeric_limits<int>::max(), &GameData::getLevelNum, GameData::kLastLevelIndex},
      {"level_num", std::string("twelve"), &GameData::getLevelNum, 0},
      {"coin_num", -40, &GameData::getCoinNum, 0},
      {"last_unlocked_type", 41, &GameData::getLastUnlockedType, -1},
      {"last_unlocked_type", -7, &GameData::getLastUnlockedType, -1},
      {"secondfresh_unlocked_type", 99, &GameData::getSecondFreshUnlockedType, -1},
      {"multiple_times", -1, &GameData::getMultipleTimes, 0},
      {"draw_times", std::numeric_limits<int>::min(), &GameData::getDrawTimes, 0},
      {"won_level", -5, &GameData::getWonLevel, -1},
      {"won_level_reward", -30, &GameData::getWonReward, 0},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.key);
    // A new store for each case keeps the damage of one case out of the next.
    store = std::make_shared<engine::MemoryStore>();
    data.SetStore(store);
    // The good values go in first, so that a damaged value under the same key overwrites them. In
    // the other order the 75 would replace the damaged coin_num and the case would test nothing.
    store->SetInt("coin_num", 75);
    store->SetInt("level_num", 12);
    store->SetInt("type_unlocked_3", 1);
    // A stored value is written with its own type, so "twelve" lands as text under a key that is
    // read as a number. Any type other than int or string would make std::get throw.
    if (const int* number = std::get_if<int>(&damaged.stored)) {
      store->SetInt(damaged.key, *number);
    } else {
      store->SetString(damaged.key, std::get<std::string>(damaged.stored));
    }
    Reload();
    EXPECT_EQ((data.*damaged.read)(), damaged.expected);
    // The damaged key itself no longer holds the good value, so the check that the rest is kept
    // leaves it out; the same goes for level_num below.
    if (std::string_view(damaged.key) != "coin_num") {
      EXPECT_EQ(data.getCoinNum(), 75);
    }
    if (std::string_view(damaged.key) != "level_num") {
      EXPECT_EQ(data.getLevelNum(), 12);
    }
    EXPECT_TRUE(data.getTypesUnlock(3));
    data.InitLevel(LevelTableText());
    // The level index is used as read: the largest int has become kLastLevelIndex by now, and
    // building that level must not throw.
    EXPECT_NO_THROW(data.getLevelInfo(data.getLevelNum()));
  }
}

// GIVEN the last level the game can show WHEN the player moves on THEN the level index stays there.
TEST_F(GameDataTest, GivenTheLastLevel_WhenMovedOn_ThenTheLevelIndexStaysThere) {
  // Written to the store before the reload, since reaching this index through addLevelNum would
  // take one call per level.
  store->SetInt("level_num", GameData::kLastLevelIndex);
  Reload();
  data.addLevelNum();
  EXPECT_EQ(data.getLevelNum(), GameData::kLastLevelIndex);
  EXPECT_EQ(store->GetInt("level_num", 0), GameData::kLastLevelIndex);
}

TEST_F(GameDataTest, GivenAFreshStore_WhenLoaded_ThenEveryValueHasItsDefault) {
  EXPECT_EQ(data.getLevelNum(), 0);
  EXPECT_TRUE(data.getUnlockedTypesList().empty());
  for (int type = 0; type < kTypes; ++type) {
    EXPECT_FALSE(data.getTypesUnlock(type));
    EXPECT_TRUE(data.getTypeNew(type));
  }
  EXPECT_EQ(data.getLastUnlockedType(), -1);
  EXPECT_EQ(data.getSecondFreshUnlockedType(), -1);
  EXPECT_TRUE(data.getSfxSwitch());
  EXPECT_TRUE(data.getVibrateSwitch());
  EXPECT_EQ(data.getMotionSwitch(), std::nullopt);
  EXPECT_EQ(data.getCoinNum(), 0);
  EXPECT_EQ(data.getMultipleTimes(), 0);
  EXPECT_EQ(data.getDrawTimes(), 0);
  EXPECT_FALSE(data.getHasRate());
  EXPECT_TRUE(data.isFirstEnterLevel(0));
  EXPECT_TRUE(data.isFirstEnterLevel(149));
  EXPECT_TRUE(store->Entries().empty()) << "reading writes nothing";
}

// GIVEN the motion switch stored as on, as off, out of its range or as a text WHEN loaded THEN it
// reads as stored, or, damaged, as never set (the system's preference decides then).
TEST_F(GameDataTest, GivenTheMotionSwitchStored_WhenLoaded_ThenItReadsAsStoredOrDamagedAsNeverSet) {
  struct Case {
    engine::KeyValueStore::Value stored;
    std::optional<bool> read;
  };
  const Case cases[] = {
      {1, true}, {0, false}, {5, std::nullopt}, {-2, std::nullopt}, {std::string("on"), std::nullopt}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::PrintToString(tested.stored));
    if (const int* number = std::get_if<int>(&tested.stored)) {
      store->SetInt("motion_switch", *number);
    } else {
      store->SetString("motion_switch", std::get<std::string>(tested.stored));
    }
    Reload();
    EXPECT_EQ(data.getMotionSwitch(), tested.read);
  }
}

// Only a stored 1 counts as true, so neither 2 nor -1 does, even for the switches that are on when
// their key is missing.
TEST_F(GameDataTest, GivenBooleansStoredAsOtherThan1_WhenLoaded_ThenTheyReadFalseAndAChangeStores1) {
  store->SetInt("sfx_switch", 2);
  store->SetInt("vibrate_switch", -1);
  store->SetInt("has_rate", 2);
  store->SetInt("type_unlocked_7", 2);
  Reload();
  EXPECT_FALSE(data.getSfxSwitch());
  EXPECT_FALSE(data.getVibrateSwitch());
  EXPECT_FALSE(data.getHasRate());
  EXPECT_FALSE(data.getTypesUnlock(7));

  data.changeSfxSwitch();
  data.changeVibrateSwitch();
  EXPECT_EQ(store->GetInt("sfx_switch", 0), 1);
  EXPECT_EQ(store->GetInt("vibrate_switch", 0), 1);
  // The fallback is 1 here and 0 above: each is the opposite of the expected value, so a missing
  // key cannot pass for a stored one.
  data.changeSfxSwitch();
  EXPECT_EQ(store->GetInt("sfx_switch", 1), 0);
}

TEST_F(GameDataTest, GivenEveryChange_WhenTheSceneStartsAgain_ThenTheStoreGivesItBack) {
  data.addLevelNum();
  data.addLevelNum();
  data.addCoinNum(250);
  EXPECT_TRUE(data.costCoinNum(50));
  data.addMultipleTimes();
  data.addDrawTimes();
  data.addDrawTimes();
  data.setHasRate();
  data.changeVibrateSwitch();
  data.setMotionSwitch(false);
  data.setFirstEnterLevel(3);
  data.setTypeNew(9);
  data.setTypeNew(-1);  // after an unlock that found nothing: a harmless key

  Reload();
  EXPECT_EQ(data.getLevelNum(), 2);
  EXPECT_EQ(data.getCoinNum(), 200);
  EXPECT_EQ(data.getMultipleTimes(), 1);
  EXPECT_EQ(data.getDrawTimes(), 2);
  EXPECT_TRUE(data.getHasRate());
  EXPECT_TRUE(data.getSfxSwitch());
  EXPECT_FALSE(data.getVibrateSwitch());
  EXPECT_EQ(data.getMotionSwitch(), std::optional<bool>(false));
  EXPECT_EQ(store->GetInt("motion_switch", -1), 0);
  EXPECT_FALSE(data.isFirstEnterLevel(3));
  EXPECT_TRUE(data.isFirstEnterLevel(4));
  EXPECT_FALSE(data.getTypeNew(9));
  EXPECT_TRUE(data.getTypeNew(10));
  EXPECT_EQ(store->GetInt("level_num", 0), 2);
  EXPECT_EQ(store->GetInt("coin_num", 0), 200);
  EXPECT_EQ(store->GetInt("draw_times", 0), 2);
  EXPECT_EQ(store->GetInt("type_new_-1", 0), 1);
}

TEST_F(GameDataTest, GivenABalance_WhenPayingItExactlyOrOneMore_ThenOnlyTheExactPriceIsPaid) {
  data.addCoinNum(220);
  EXPECT_FALSE(data.costCoinNum(221));
  EXPECT_EQ(data.getCoinNum(), 220);
  // The fallback of -1 is no possible balance, so it tells a missing key from the stored 0
  // expected at the end.
  EXPECT_EQ(store->GetInt("coin_num", -1), 220);
  EXPECT_TRUE(data.costCoinNum(220));
  EXPECT_EQ(data.getCoinNum(), 0);
  EXPECT_EQ(store->GetInt("coin_num", -1), 0);
}

TEST_F(GameDataTest, GivenAFreshStore_WhenUnlockingFromBothEnds_ThenTheOrdersEndsComeFirstAndEachIsLogged) {
  // A copy taken before any unlock, to compare the results with. Progress takes from the front and
  // a draw from the back, so the third call gives order[1].
  const std::vector<int> order = data.getUnlockOrder();
  const int byProgress = data.TypeUnlock(true);
  const int byDraw = data.TypeUnlock(false);
  const int nextByProgress = data.TypeUnlock(true);

  EXPECT_EQ(byProgress, order.front());
  EXPECT_EQ(byDraw, order.back());
  EXPECT_EQ(nextByProgress, order[1]);
  EXPECT_EQ(data.getUnlockedTypesList(), (std::vector<int>{byProgress, byDraw, nextByProgress}));
  EXPECT_TRUE(data.getTypesUnlock(byDraw));
  EXPECT_EQ(store->GetInt("type_unlocked_" + std::to_string(byDraw), 0), 1);
  // The whole list is compared, so a missing, doubled or misplaced log entry fails as well as a
  // wrong name.
  EXPECT_EQ(UnlockEvents(),
            (std::vector<HostCall>{
                {"flurryLogEventMap", {"Resource", "resource_book", "book_" + std::to_string(byProgress)}},
                {"flurryLogEventMap", {"Resource", "resource_book", "book_" + std::to_string(byDraw)}},
                {"flurryLogEventMap", {"Resource", "resource_book", "book_" + std::to_string(nextByProgress)}},
            }));
}

// The reloaded list is sorted and no longer tells which type came last, so the last two must
// survive under keys of their own. Min and max are needed because the table decides which of the
// two types is larger.
TEST_F(GameDataTest, GivenTwoUnlocks_WhenTheSceneStartsAgain_ThenTheLastAndSecondLastSurvive) {
  const int first = data.TypeUnlock(false);
  const int second = data.TypeUnlock(true);
  Reload();
  EXPECT_EQ(data.getLastUnlockedType(), second);
  EXPECT_EQ(data.getSecondFreshUnlockedType(), first);
  // After loading, the unlocked types come in increasing order.
  EXPECT_EQ(data.getUnlockedTypesList(), (std::vector<int>{std::min(first, second), std::max(first, second)}));
}

TEST_F(GameDataTest, GivenEveryTypeUnlocked_WhenUnlockingAgain_ThenNothingChangesAndNothingIsLogged) {
  // Alternating ends take 21 types from the front and 20 from the back until they meet, so neither
  // end may give out a type that the other has taken. A result of 0 or more is a type; -1 means
  // none was left.
  for (int k = 0; k < kTypes; ++k) ASSERT_GE(data.TypeUnlock(k % 2 == 0), 0);
  // All host calls are counted, not just the unlock events, so a refused unlock may not ask the
  // host for anything.
  const std::size_t events = host->calls().size();
  const auto entries = store->Entries();
  EXPECT_EQ(data.TypeUnlock(true), -1);
  EXPECT_EQ(data.TypeUnlock(false), -1);
  EXPECT_EQ(host->calls().size(), events);
  EXPECT_EQ(store->Entries(), entries);
  EXPECT_EQ(data.getUnlockedTypesList().size(), static_cast<std::size_t>(kTypes));
}

TEST_F(GameDataTest, GivenARefusedTable_WhenReadInto_ThenThePreviousTableStaysWhole) {
  data.InitLevel(LevelTableText());
  // A copy, so that it still holds the old level if the refused read changes the table.
  const LevelGrid level7 = data.getLevelInfo(7);
  EXPECT_THROW(data.InitLevel("L0r0,1,1,1\n"), TableError);
  EXPECT_EQ(data.getLevelInfo(7), level7);
  const std::string name = data.getDisplayName(0);
  // This line is well formed and only the lines after it are missing. A reader that filled the
  // live table as it went would already have replaced name 0 before it threw.
  EXPECT_THROW(data.InitOrder("0,0,,Only one line\n"), TableError);
  EXPECT_EQ(data.getDisplayName(0), name);
  EXPECT_EQ(data.getUnlockOrder().size(), static_cast<std::size_t>(kTypes));
}

// GIVEN progress written to a store handed to one engine's GameData WHEN that engine ends and a
// new one starts THEN the store is let go, and the new GameData reads a fresh memory store of its
// own.
TEST(GameDataEngineTest, GivenAStoreHandedIn_WhenANewEngineStarts_ThenItsGameDataStartsOnAFreshStore) {
  auto store = std::make_shared<engine::MemoryStore>();
  const std::weak_ptr<engine::MemoryStore> handed = store;
  {
    const engine::HeadlessApp first;
    GameData::Instance().SetStore(std::move(store));
    GameData::Instance().Init();
    GameData::Instance().addCoinNum(40);
    EXPECT_EQ(handed.lock()->GetInt("coin_num", 0), 40);
  }
  EXPECT_TRUE(handed.expired());
  const engine::HeadlessApp second;
  GameData& data = GameData::Instance();
  data.Init();
  EXPECT_EQ(data.getCoinNum(), 0);
  EXPECT_FALSE(data.store().HasKey("coin_num"));
}

}  // namespace
