// Two sessions of the game on one progress file: the first holds the file for its whole session,
// a second plays on in memory from what the file holds, and a killed session frees the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;
namespace fs = std::filesystem;
using ValueMap = KeyValueStore::ValueMap;

class SessionLockTest : public testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }

  // THEN the store opened second plays on in memory from `held`, with one log line saying why.
  void ExpectSecondSession(const KeyValueStore& second, const ValueMap& held) const {
    EXPECT_NE(dynamic_cast<const MemoryStore*>(&second), nullptr) << "expected the second session in memory";
    EXPECT_EQ(second.Entries(), held);
    ASSERT_EQ(Log::Lines().size(), 1u) << testing::PrintToString(Log::Lines());
    const std::string line = Log::Lines()[0];
    for (const std::string& phrase : {"the game is already running on " + file.string(),
                                      "playing on in memory from the " + std::to_string(held.size()) + " values",
                                      "progress will not be saved this session"s}) {
      EXPECT_NE(line.find(phrase), std::string::npos) << line;
    }
  }

  TempFolder folder;
  fs::path file = folder.path() / "progress.db";
};

// GIVEN one session on the file WHEN a second opens it in the same process THEN the second plays
// on in memory; each keeps its own progress, and only the first one's reaches the file.
TEST_F(SessionLockTest, GivenASessionInThisProcess_WhenASecondOpensTheFile_ThenEachKeepsItsOwnProgress) {
  auto first = SqliteStore::Open(file);
  ASSERT_NE(dynamic_cast<SqliteStore*>(first.get()), nullptr);
  first->SetInt("coin_num", 30);
  first->SetString("name", "Flip");

  auto second = SqliteStore::Open(file);
  ExpectSecondSession(*second, {{"coin_num", 30}, {"name", "Flip"s}});

  second->SetInt("coin_num", 99);
  first->SetInt("level_num", 4);
  EXPECT_EQ(first->GetInt("coin_num", 0), 30);
  EXPECT_FALSE(second->HasKey("level_num"));
  first.reset();
  second.reset();

  Log::Clear();
  const auto again = SqliteStore::Open(file);
  EXPECT_NE(dynamic_cast<SqliteStore*>(again.get()), nullptr) << "the file is free once the first session closed it";
  EXPECT_EQ(again->Entries(), (ValueMap{{"coin_num", 30}, {"level_num", 4}, {"name", "Flip"s}}));
  EXPECT_TRUE(Log::Lines().empty()) << testing::PrintToString(Log::Lines());
}

// GIVEN a session in another process WHEN this one opens the file THEN it plays on in memory from
// what the file holds; once that process is killed the file is this process's to write.
TEST_F(SessionLockTest, GivenASessionInAnotherProcess_ThenThisOnePlaysInMemoryUntilThatOneIsKilled) {
  int ready[2];
  int hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_NE(child, -1) << "fork failed";
  if (child == 0) {
    // Holds the session until it is killed: nothing is ever written to `hold`.
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    store->SetInt("coin_num", 40);
    const char opened = dynamic_cast<SqliteStore*>(store.get()) != nullptr ? 'y' : 'n';
    if (write(ready[1], &opened, 1) != 1) _exit(1);
    char never = 0;
    while (read(hold[0], &never, 1) != 0) {
    }
    _exit(1);
  }
  close(ready[1]);
  close(hold[0]);
  char opened = 0;
  ASSERT_EQ(read(ready[0], &opened, 1), 1);
  EXPECT_EQ(opened, 'y') << "the other process's store fell back to memory";

  {
    const auto second = SqliteStore::Open(file);
    ExpectSecondSession(*second, {{"coin_num", 40}});
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ready[0]);
  close(hold[1]);

  Log::Clear();
  const auto store = SqliteStore::Open(file);
  EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "the kill released the file";
  EXPECT_EQ(store->GetInt("coin_num", 0), 40);
  EXPECT_TRUE(Log::Lines().empty()) << testing::PrintToString(Log::Lines());
}

// GIVEN the lock file cannot be made WHEN the store opens THEN it says so once and saves all the
// same: an unlocked session still keeps the file sound.
TEST_F(SessionLockTest, GivenTheLockFileCannotBeMade_WhenOpened_ThenTheStoreSaysSoAndSavesAllTheSame) {
  fs::create_directory(file.string() + ".lock");
  {
    const auto store = SqliteStore::Open(file);
    EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u) << testing::PrintToString(Log::Lines());
    EXPECT_TRUE(Log::Contains("cannot open " + file.string() + ".lock")) << Log::Lines()[0];
    store->SetInt("coin_num", 7);
  }
  EXPECT_EQ(SqliteStore::Open(file)->GetInt("coin_num", 0), 7);
}

}  // namespace
}  // namespace engine
