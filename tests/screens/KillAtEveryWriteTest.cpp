// Kill at every write: the first dozen levels are won (the multiplying video watched or skipped
// from level index 9 on, late video callbacks between) on a store that records each write and what each transaction made durable; then,
// for every k, the game starts again from what a kill just before the k-th write would have left,
// and must find everything confirmed before it, nothing paid twice and no type unlocked twice.
// A handbook draw is killed before each of its writes in the same way.
#include <map>
#include <string>

#include "board/BoardFixture.h"
#include "rules/BoardSolver.h"
#include "rules/ProgressSchedule.h"
#include "host/HostCallbacks.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/RectTransform.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

constexpr int kLevels = 12;
constexpr int kTypes = 41;

// A memory store that remembers, for every write, what was durable just before it: the state a
// kill at that moment leaves. A write outside a group is durable when it returns; the writes of a
// group only when its outermost group ends.
class RecordingStore final : public engine::KeyValueStore {
 public:
  int GetInt(std::string_view key, int defaultValue) const override { return live_.GetInt(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return live_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return live_.HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    BeforeWrite();
    live_.SetInt(key, value);
    AfterWrite();
  }
  void SetString(std::string_view key, std::string_view value) override {
    BeforeWrite();
    live_.SetString(key, value);
    AfterWrite();
  }
  ValueMap Entries() const override { return live_.Entries(); }

  // What was durable just before each write, in the order of the writes.
  const std::vector<ValueMap>& beforeEachWrite() const { return beforeEachWrite_; }

 private:
  void BeginWriteGroup() override { ++depth_; }
  void EndWriteGroup() override {
    if (--depth_ == 0) durable_ = live_.Entries();
  }
  void BeforeWrite() { beforeEachWrite_.push_back(durable_); }
  void AfterWrite() {
    if (depth_ == 0) durable_ = live_.Entries();
  }

  engine::MemoryStore live_;
  ValueMap durable_;
  int depth_ = 0;
  std::vector<ValueMap> beforeEachWrite_;
};

int IntIn(const engine::KeyValueStore::ValueMap& values, const std::string& key, int defaultValue) {
  const auto found = values.find(key);
  const int* number = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

int UnlockedIn(const engine::KeyValueStore::ValueMap& values) {
  int unlocked = 0;
  for (int type = 0; type < kTypes; ++type) unlocked += IntIn(values, "type_unlocked_" + std::to_string(type), 0) == 1;
  return unlocked;
}

class KillAtEveryWriteTest : public BoardTest {
 protected:
  // The host delivers `name` between frames.
  void Deliver(const char* name) {
    EXPECT_TRUE(DeliverHostCallback(name, "rv"));
    app.RunFrames(1);
  }

  // Wins the current level as a player does and continues from the complete screen: the winning
  // line, three closing taps, the multiplying video from level index 9 on, continue. Returns the
  // coins the video added to the reward (0 without one). Late callbacks come in between: on every
  // fourth level the skip video is asked for and skipped before the play, and a closing callback
  // comes once the complete screen shows; on odd levels from index 9 the multiplying video is
  // skipped, and a closing callback comes after continue. Neither may pay anything.
  int WinAndContinue() {
    GameManager& board = *GameManager::Instance();
    UIManager& screens = *UIManager::Instance();
    const int level = board.level().level_num;
    const bool staleSkip = level % 4 == 3;
    if (staleSkip) {
      screens.gameRoot->SkipVideo();
      Deliver("VideoAdsSkippedCallBack");
    }
    const BoardState start = BoardState::FromLevel(GameData::Instance().getLevelInfo(level), level < kTutorialLevels);
    BoardSolver solver;
    const std::vector<BoardMove> line = solver.FindWin(start).value();
    for (const BoardMove& move : line) {
      board.TryMove(move.cell, move.direction);
      app.RunSeconds(0.6);
    }
    EXPECT_TRUE(board.getGameComplete()) << "level index " << level;
    app.RunSeconds(1.5);
    for (int tap = 0; tap < 3; ++tap) Tap();
    app.RunSeconds(3.2);
    CompleteRoot& screen = *screens.completeRoot;
    EXPECT_TRUE(screen.gameObject().activeSelf());
    if (staleSkip) Deliver("VideoAdsClosedCallBack");
    int extra = 0;
    const bool watched = level % 2 == 0;
    if (OffersMultipliedReward(level)) {
      screen.CliamVideo();
      Deliver(watched ? "VideoAdsClosedCallBack" : "VideoAdsSkippedCallBack");
      app.RunSeconds(1.0);
      extra = screen.target_num - screen.additional_gem_num;
    }
    screen.Continue();
    if (OffersMultipliedReward(level) && !watched) Deliver("VideoAdsClosedCallBack");
    app.RunSeconds(2.0);
    return extra;
  }
};

// GIVEN the first dozen levels won and continued from, with late video callbacks between (which
// pay nothing), every write recorded WHEN the game starts
// again from what a kill before each write would have left THEN it finds the level, coins and
// unlocks confirmed before that write, moves a won level on with its reward once, and holds the
// coins that go with the level it reaches (less a video's coins when it was killed before the
// video was watched) and exactly its unlocks.
TEST_F(KillAtEveryWriteTest, GivenAKillBeforeAnyWrite_ThenTheNextStartLosesNothingAndPaysNothingTwice) {
  const auto recording = std::make_shared<RecordingStore>();
  recording->SetInt("has_rate", 1);
  GameData::Instance().SetStore(recording);
  host->videoReady = true;
  Start();
  // The coins a player holds on entering each level, as the uncut play confirms them, and what
  // the video before it added (a kill before the video was watched does not have that).
  std::map<int, int> coinsAt{{0, 0}};
  std::map<int, int> videoAt{{0, 0}};
  for (int level = 0; level < kLevels; ++level) {
    const int extra = WinAndContinue();
    ASSERT_EQ(recording->GetInt("level_num", 0), level + 1) << "a level was passed unplayed";
    coinsAt[recording->GetInt("level_num", 0)] = recording->GetInt("coin_num", 0);
    videoAt[recording->GetInt("level_num", 0)] = extra;
  }
  ASSERT_EQ(recording->GetInt("level_num", 0), kLevels);
  const std::vector<engine::KeyValueStore::ValueMap> kills = recording->beforeEachWrite();
  ASSERT_GT(kills.size(), 100u);

  for (std::size_t k = 0; k < kills.size(); ++k) {
    const engine::KeyValueStore::ValueMap& left = kills[k];
    SCOPED_TRACE(testing::Message() << "killed before write " << k + 1 << " of " << kills.size());
    store = std::make_shared<engine::MemoryStore>();
    for (const auto& [key, value] : left) {
      if (const int* number = std::get_if<int>(&value)) {
        store->SetInt(key, *number);
      } else {
        store->SetString(key, std::get<std::string>(value));
      }
    }
    GameData::Instance().SetStore(store);
    GameManager& board = Rebuild();
    const int level = board.level().level_num;
    ASSERT_TRUE(coinsAt.count(level)) << "started on level index " << level;
    EXPECT_GE(level, IntIn(left, "level_num", 0));
    EXPECT_GE(store->GetInt("coin_num", 0), IntIn(left, "coin_num", 0));
    EXPECT_GE(UnlockedIn(store->Entries()), UnlockedIn(left));
    EXPECT_LE(store->GetInt("coin_num", 0), coinsAt[level]) << "paid twice";
    EXPECT_GE(store->GetInt("coin_num", 0), coinsAt[level] - videoAt[level]) << "a reward lost";
    EXPECT_EQ(UnlockedIn(store->Entries()), TypesUnlockedByProgress(level, kTypes));
    EXPECT_EQ(store->GetInt("won_level", -1), -1);
  }
}

// GIVEN a player drawing in the handbook, every write recorded WHEN a kill comes before any write
// of the draw THEN what it leaves is the player before the draw or after it, whole: never coins
// paid without the unlock, nor an unlock or a counted draw without the payment.
TEST_F(KillAtEveryWriteTest, GivenAKillDuringADraw_ThenThePaymentCountAndUnlockAreKeptTogether) {
  const auto recording = std::make_shared<RecordingStore>();
  recording->SetInt("has_rate", 1);
  recording->SetInt("coin_num", 1000);
  recording->SetInt("draw_times", 2);
  GameData::Instance().SetStore(recording);
  Start();
  UIManager::Instance()->ShowHandbook();
  app.RunSeconds(1.0);
  HandbookRoot& handbook = *UIManager::Instance()->handbookRoot;
  const auto player = [](const engine::KeyValueStore::ValueMap& values) {
    return std::vector<int>{IntIn(values, "coin_num", 0), IntIn(values, "draw_times", 0), UnlockedIn(values)};
  };
  const std::vector<int> before = player(recording->Entries());
  const std::size_t firstWrite = recording->beforeEachWrite().size();
  handbook.Draw();
  recording->SetInt("probe", 1);  // what was durable after the draw
  const std::vector<engine::KeyValueStore::ValueMap>& kills = recording->beforeEachWrite();
  ASSERT_GT(kills.size(), firstWrite + 2);
  const std::vector<int> after = player(kills.back());
  EXPECT_EQ(after, (std::vector<int>{1000 - HandbookRoot::getDrawCost(2), 3, before[2] + 1}));
  for (std::size_t k = firstWrite; k + 1 < kills.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "killed before write " << k + 1);
    const std::vector<int> left = player(kills[k]);
    EXPECT_TRUE(left == before || left == after) << left[0] << " coins, " << left[1] << " draws, " << left[2] << " types";
  }
}

}  // namespace
}  // namespace board_testing
