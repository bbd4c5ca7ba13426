// The browser store on a page's storage of the test's own: what opening does with damaged items, a
// journal cut short and a full quota, a page closed before any write of the storage, and a storage
// that fills in the middle of a group. What every store promises is in KeyValueStoreTest.cpp; the
// real localStorage in Chromium in tests/web/page.test.mjs.
#include <gtest/gtest.h>

#include <functional>

#include "FakePageStorage.h"
#include "engine/core/Log.h"
#include "engine/store/BrowserStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing_support::Browser;
using testing_support::FakePageStorage;
using Items = PageStorage::Items;
using ValueMap = KeyValueStore::ValueMap;

std::unique_ptr<BrowserStore> OpenOn(Browser& browser) {
  return BrowserStore::Open(std::make_unique<FakePageStorage>(browser));
}

// A handbook draw cut short: 200 coins paid for the draw count and type 12's unlock. The coins
// reached the storage, the rest did not.
const char* const kDrawJournal =
    R"({"new":{"coin_num":"300","draw_times":"1","type_unlocked_12":"1"},)"
    R"("old":{"coin_num":"500","draw_times":null,"type_unlocked_12":null}})";
const Items kDrawCutShort{{"flipcase.coin_num", "300"}, {"flipcase.level_num", "7"}, {"flipcase-journal", kDrawJournal}};
const ValueMap kBeforeTheDraw{{"coin_num", 500}, {"level_num", 7}};
const ValueMap kAfterTheDraw{{"coin_num", 300}, {"draw_times", 1}, {"level_num", 7}, {"type_unlocked_12", 1}};
const Items kAfterTheDrawItems{
    {"flipcase.coin_num", "300"}, {"flipcase.draw_times", "1"}, {"flipcase.level_num", "7"}, {"flipcase.type_unlocked_12", "1"}};

struct DamagedPage {
  const char* name;
  Items items;                         // what the page's storage holds
  bool full = false;                   // the storage is full: nothing may grow
  bool refused = false;                // the storage cannot be read at all
  ValueMap holds = {};                 // what the game holds once the store is open
  Items left = {};                     // what the storage holds then
  bool saving = true;                  // whether the store still writes to the storage
  std::vector<std::string> said = {};  // what the log says, line by line, each line by a phrase
};

void PrintTo(const DamagedPage& page, std::ostream* out) { *out << page.name; }

const DamagedPage kDamagedPages[] = {
    {.name = "JournalOfAGroupCutShort",
     .items = kDrawCutShort,
     .holds = kAfterTheDraw,
     .left = kAfterTheDrawItems,
     .said = {"finished saving a group of 3 values cut short"}},
    {.name = "JournalWithoutTheOldTexts",
     // As the store wrote it before it kept the texts the group's keys held.
     .items = {{"flipcase.coin_num", "500"},
               {"flipcase.level_num", "7"},
               {"flipcase-journal", R"({"coin_num":"300","draw_times":"1","type_unlocked_12":"1"})"}},
     .holds = kAfterTheDraw,
     .left = kAfterTheDrawItems,
     .said = {"finished saving a group of 3 values cut short"}},
    {.name = "JournalWhoseNewTextsCannotBeRead",
     .items = {{"flipcase.coin_num", "300"},
               {"flipcase.level_num", "7"},
               {"flipcase-journal", R"({"new":{"coin_num":"300","draw_times":1,"type_unlocked_12":"1"},)"
                                    R"("old":{"coin_num":"500","draw_times":null,"type_unlocked_12":null}})"}},
     .holds = kBeforeTheDraw,
     .left = {{"flipcase.coin_num", "500"}, {"flipcase.level_num", "7"}},
     .said = {"rolled back a group of 3 values cut short"}},
    {.name = "JournalWhoseOldTextsLeaveOutAKeyOfTheGroup",
     .items = {{"flipcase.coin_num", "300"},
               {"flipcase.level_num", "7"},
               {"flipcase-journal", R"({"new":{"coin_num":"300","draw_times":1},"old":{"coin_num":"500"}})"}},
     .holds = {{"coin_num", 300}, {"level_num", 7}},
     .left = {{"flipcase.coin_num", "300"},
              {"flipcase.level_num", "7"},
              {"flipcase-corrupt-journal", R"({"new":{"coin_num":"300","draw_times":1},"old":{"coin_num":"500"}})"}},
     .said = {"journal of a group of writes cut short cannot be read, so none of it is applied"}},
    {.name = "JournalThatIsNotJson",
     .items = {{"flipcase.coin_num", "300"}, {"flipcase.level_num", "7"}, {"flipcase-journal", R"({"new":{"coin_n)"}},
     .holds = {{"coin_num", 300}, {"level_num", 7}},
     .left = {{"flipcase.coin_num", "300"}, {"flipcase.level_num", "7"}, {"flipcase-corrupt-journal", R"({"new":{"coin_n)"}},
     .said = {"journal of a group of writes cut short cannot be read, so none of it is applied"}},
    {.name = "JournalUnderAFullQuota",
     .items = kDrawCutShort,
     .full = true,
     .holds = kAfterTheDraw,
     .left = kDrawCutShort,
     .saving = false,
     .said = {"finished saving a group of 3 values cut short for this session only", "storage cannot be used"}},
    {.name = "ValueThatCannotBeRead",
     .items = {{"flipcase.coin_num", "120"}, {"flipcase.level_num", "not a number"}},
     .holds = {{"coin_num", 120}},
     .left = {{"flipcase.coin_num", "120"}, {"flipcase-corrupt.level_num", "not a number"}},
     .said = {R"("level_num" cannot be read; it is kept as "flipcase-corrupt.level_num")"}},
    {.name = "ValueThatCannotBeReadUnderAFullQuota",
     .items = {{"flipcase.coin_num", "120"}, {"flipcase.level_num", "not a number"}},
     .full = true,
     .holds = {{"coin_num", 120}},
     .left = {{"flipcase.coin_num", "120"}, {"flipcase.level_num", "not a number"}},
     .said = {R"("level_num" cannot be read; it cannot be kept as "flipcase-corrupt.level_num")"}},
    {.name = "StorageThatRefusesToBeRead",
     .items = {{"flipcase.coin_num", "120"}},
     .refused = true,
     .left = {{"flipcase.coin_num", "120"}},
     .saving = false,
     .said = {"storage cannot be used (SecurityError"}},
};

class DamagedPageTest : public testing::TestWithParam<DamagedPage> {};

// GIVEN a page's storage damaged or cut short in one way WHEN the store opens on it THEN the game
// holds a whole group or none of it, the storage is left as said, the log says what was done, and
// the next start, with room in the storage, holds the same.
TEST_P(DamagedPageTest, GivenADamagedPage_WhenOpened_ThenTheGameHoldsWhatWasConfirmedAndTheLogSaysWhatWasDone) {
  const DamagedPage& tested = GetParam();
  Browser browser{.items = tested.items, .refusesStorage = tested.refused};
  if (tested.full) browser.Fill();
  Log::Clear();
  const std::unique_ptr<BrowserStore> store = OpenOn(browser);
  EXPECT_EQ(store->Entries(), tested.holds);
  EXPECT_EQ(browser.items, tested.left);
  EXPECT_EQ(store->saving(), tested.saving);
  const std::vector<std::string> lines = Log::Lines();
  ASSERT_EQ(lines.size(), tested.said.size()) << testing::PrintToString(lines);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    EXPECT_NE(lines[line].find(tested.said[line]), std::string::npos) << lines[line];
  }

  browser.quota.reset();
  browser.refusesStorage = false;
  if (tested.refused) return;
  EXPECT_EQ(OpenOn(browser)->Entries(), tested.holds) << "at the next start";
  EXPECT_FALSE(browser.items.contains("flipcase-journal")) << "the journal is done with at the next start";
}

INSTANTIATE_TEST_SUITE_P(DamagedPages, DamagedPageTest, testing::ValuesIn(kDamagedPages),
                         [](const testing::TestParamInfo<DamagedPage>& tested) {
                           return std::string(tested.param.name);
                         });

// What the game does to its store, one event at a time: writes outside a group, a draw's group,
// a group with a group nested in it, and a group that writes one key twice.
const std::vector<std::function<void(KeyValueStore&)>> kEvents = {
    [](KeyValueStore& store) { store.SetInt("coin_num", 500); },
    [](KeyValueStore& store) { store.SetInt("level_num", 3); },
    [](KeyValueStore& store) {
      const KeyValueStore::WriteGroup group(store);
      store.SetInt("coin_num", 300);
      store.SetInt("draw_times", 1);
      store.SetInt("type_unlocked_12", 1);
    },
    [](KeyValueStore& store) {
      const KeyValueStore::WriteGroup outer(store);
      store.SetInt("level_num", 4);
      {
        const KeyValueStore::WriteGroup inner(store);
        store.SetInt("coin_num", 350);
        store.SetString("name", "Flip");
      }
      store.SetString("name", "Flipper");
    },
    [](KeyValueStore& store) { store.SetString("name", "Flip again"); },
};

// GIVEN the game's events played on the store, each write of the page's storage recorded WHEN the
// page is closed just before any one of them and loaded again THEN the store holds exactly what
// the events had confirmed: an event whose journal was written is whole, one whose first write did
// not happen is absent, and no journal is left.
TEST(BrowserStoreKillTest, GivenThePageClosedBeforeAnyWriteOfTheStorage_ThenTheNextStartHoldsWhatWasConfirmed) {
  Browser browser;
  const std::unique_ptr<BrowserStore> store = OpenOn(browser);
  std::vector<ValueMap> confirmed{{}};        // after each event, the first before any
  std::vector<std::size_t> eventOfWrite;      // the event each write of the storage belongs to
  std::vector<bool> firstWriteOfEvent;
  for (std::size_t event = 0; event < kEvents.size(); ++event) {
    const std::size_t before = browser.beforeEachWrite.size();
    kEvents[event](*store);
    for (std::size_t write = before; write < browser.beforeEachWrite.size(); ++write) {
      eventOfWrite.push_back(event);
      firstWriteOfEvent.push_back(write == before);
    }
    confirmed.push_back(store->Entries());
  }
  ASSERT_EQ(eventOfWrite.size(), browser.beforeEachWrite.size());
  ASSERT_GT(eventOfWrite.size(), kEvents.size() + 4) << "the groups went through their journal";

  for (std::size_t write = 0; write < browser.beforeEachWrite.size(); ++write) {
    SCOPED_TRACE(testing::Message() << "closed before write " << write + 1 << ", in event " << eventOfWrite[write] + 1);
    Browser reloaded{.items = browser.beforeEachWrite[write]};
    const ValueMap expected = confirmed[firstWriteOfEvent[write] ? eventOfWrite[write] : eventOfWrite[write] + 1];
    EXPECT_EQ(OpenOn(reloaded)->Entries(), expected);
    EXPECT_FALSE(reloaded.items.contains("flipcase-journal"));
    EXPECT_EQ(OpenOn(reloaded)->Entries(), expected) << "loaded once more";
  }
}

// GIVEN a storage with room for a group's journal but not for all of its values WHEN the group
// ends THEN the game goes on holding the whole group, says once that the storage cannot be used,
// and the next start, with room, finishes the group from its journal.
TEST(BrowserStoreTest, GivenTheStorageFillsInTheMiddleOfAGroup_ThenTheGameHoldsItAndTheNextStartFinishesIt) {
  Browser browser{.items = {{"flipcase.coin_num", "500"}}};
  const std::unique_ptr<BrowserStore> store = OpenOn(browser);
  browser.quota = Browser::Size(browser.items) + 200;
  Log::Clear();
  {
    const KeyValueStore::WriteGroup group(*store);
    store->SetInt("coin_num", 300);
    store->SetString("name", std::string(60, 'F'));
    store->SetInt("type_unlocked_12", 1);
  }
  const ValueMap afterTheGroup{{"coin_num", 300}, {"name", std::string(60, 'F')}, {"type_unlocked_12", 1}};
  EXPECT_EQ(store->Entries(), afterTheGroup);
  EXPECT_FALSE(store->saving());
  EXPECT_TRUE(browser.items.contains("flipcase-journal"));
  EXPECT_FALSE(browser.items.contains("flipcase.type_unlocked_12")) << "the storage filled before the last value";
  store->SetInt("level_num", 2);
  EXPECT_EQ(Log::Lines().size(), 1u) << testing::PrintToString(Log::Lines());

  browser.quota.reset();
  EXPECT_EQ(OpenOn(browser)->Entries(), afterTheGroup);
}

}  // namespace
}  // namespace engine
