// The SQLite store's own promises: its file, durability when the program is killed, write groups
// that reach the file whole, writes kept in memory while the file cannot take them, the places
// where no file can be made, a store that closes as the program ends, and where the file lives by
// default. Damaged files are in DamagedSaveTest.cpp, two sessions on one file in
// SessionLockTest.cpp.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing_support::RandomBytes;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

class SqliteStoreTest : public testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }

  // Opens the store at `at`, expecting a file-backed store.
  static std::unique_ptr<KeyValueStore> OpenFile(const fs::path& at) {
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(at);
    if (dynamic_cast<SqliteStore*>(store.get()) == nullptr) ADD_FAILURE() << "fell back to memory for " << at;
    return store;
  }

  // The integers the file holds, as "key|value", read by a connection of the test's own.
  Rows IntegersInTheFile() { return RawDatabase(file).Rows("SELECT key, int_value FROM kv ORDER BY key"); }

  TempFolder folder;
  fs::path file = folder.path() / "progress.db";
};

TEST_F(SqliteStoreTest, GivenWrittenValues_ThenTheFileIsOneKvTableInWalModeWithOneKindPerRow) {
  {
    const auto store = OpenFile(file);
    store->SetInt("coin_num", 30);
    store->SetString("name", "Flip");
    store->SetString("level_num", "was a number");
    store->SetInt("level_num", 4);
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
  }
  // Closing folded the journal into the file.
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  RawDatabase raw(file);
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(raw.Rows("SELECT sql FROM sqlite_schema WHERE name = 'kv'"),
            std::vector<std::string>{"CREATE TABLE kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)"});
  EXPECT_EQ(raw.Rows("SELECT key, typeof(int_value), typeof(text_value) FROM kv ORDER BY key"),
            (std::vector<std::string>{"coin_num|integer|null", "level_num|integer|null", "name|null|text"}));
}

// GIVEN integers another program stored outside the 32-bit range THEN they read as the default
// and are left out of Entries, while the extremes of the range read back.
TEST_F(SqliteStoreTest, GivenAnIntegerOutsideTheIntRange_ThenItReadsAsTheDefault) {
  OpenFile(file).reset();
  {
    RawDatabase raw(file);
    raw.Execute(
        "INSERT INTO kv VALUES ('above', 2147483648, NULL), ('below', -2147483649, NULL), "
        "('far', 1099511627776, NULL), ('highest', 2147483647, NULL), ('lowest', -2147483648, NULL)");
  }
  const auto store = OpenFile(file);
  const std::pair<const char*, int> cases[] = {
      {"above", 7}, {"below", 7}, {"far", 7}, {"highest", INT_MAX}, {"lowest", INT_MIN}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(store->GetInt(key, 7), expected) << key;
  EXPECT_EQ(store->Entries(),
            (std::map<std::string, KeyValueStore::Value, std::less<>>{{"highest", INT_MAX}, {"lowest", INT_MIN}}));
}

// GIVEN a game process that writes 200 values and is killed the moment the last write returns
// WHEN the store is opened again THEN every value is there.
TEST_F(SqliteStoreTest, GivenTheProcessIsKilledRightAfterItsWrites_ThenEveryWriteIsKept) {
  constexpr int kWrites = 200;
  const auto key = [](int index) { return "level_" + std::to_string(index); };
  testing_support::RunAndKill([&] {
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    for (int index = 0; index < kWrites; ++index) {
      if (index % 2 == 0) {
        store->SetInt(key(index), index * 7);
      } else {
        store->SetString(key(index), "text " + std::to_string(index));
      }
    }
    raise(SIGKILL);
  });
  // The writes are still only in the journal, as nobody closed the store.
  EXPECT_TRUE(fs::exists(file.string() + "-wal"));

  const auto store = OpenFile(file);
  for (int index = 0; index < kWrites; ++index) {
    if (index % 2 == 0) {
      EXPECT_EQ(store->GetInt(key(index), -1), index * 7) << key(index);
    } else {
      EXPECT_EQ(store->GetString(key(index), ""), "text " + std::to_string(index)) << key(index);
    }
  }
  EXPECT_EQ(store->Entries().size(), std::size_t{kWrites});
}

// GIVEN nested write groups THEN another connection sees none of their writes until the outermost
// group ends, and then all of them, each with its last value.
TEST_F(SqliteStoreTest, GivenNestedWriteGroups_ThenTheFileTakesTheirWritesWhenTheOutermostEnds) {
  const auto store = OpenFile(file);
  store->SetInt("coin_num", 10);
  {
    const KeyValueStore::WriteGroup outer(*store);
    store->SetInt("coin_num", 5);
    {
      const KeyValueStore::WriteGroup inner(*store);
      store->SetInt("draw_times", 1);
      store->SetInt("type_unlocked_4", 1);
    }
    EXPECT_EQ(IntegersInTheFile(), Rows{"coin_num|10"}) << "an inner group saves nothing";
    store->SetInt("coin_num", 4);
  }
  EXPECT_EQ(IntegersInTheFile(), (Rows{"coin_num|4", "draw_times|1", "type_unlocked_4|1"}));
  EXPECT_TRUE(Log::Lines().empty()) << testing::PrintToString(Log::Lines());
}

struct KillInAGroup {
  const char* name;
  int groupsLeft;  // how many of the two nested groups have ended when the process is killed
  bool groupIsKept;
};

class KillInAGroupTest : public SqliteStoreTest, public testing::WithParamInterface<KillInAGroup> {};

// GIVEN a process that writes a value, then 50 more in a group with a group nested in it, and is
// killed at some point WHEN the store is opened again THEN the first value is there, and the
// group's writes are all there if the outer group had ended, else none of them.
TEST_P(KillInAGroupTest, GivenAKillDuringOrAfterAGroup_ThenTheGroupIsKeptWholeOrNotAtAll) {
  constexpr int kGroupWrites = 50;
  testing_support::RunAndKill([&] {
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    store->SetInt("before", 1);
    {
      const KeyValueStore::WriteGroup outer(*store);
      for (int index = 0; index < kGroupWrites; ++index) store->SetInt("group_" + std::to_string(index), index);
      {
        const KeyValueStore::WriteGroup inner(*store);
        store->SetString("inner", "in the nested group");
        if (GetParam().groupsLeft == 0) raise(SIGKILL);
      }
      if (GetParam().groupsLeft == 1) raise(SIGKILL);
    }
    raise(SIGKILL);
  });

  const auto store = OpenFile(file);
  EXPECT_EQ(store->GetInt("before", 0), 1);
  const std::size_t groupSize = kGroupWrites + 1;
  EXPECT_EQ(store->Entries().size(), 1 + (GetParam().groupIsKept ? groupSize : 0));
  if (GetParam().groupIsKept) {
    for (int index = 0; index < kGroupWrites; ++index)
      EXPECT_EQ(store->GetInt("group_" + std::to_string(index), -1), index);
    EXPECT_EQ(store->GetString("inner", ""), "in the nested group");
  }
}

const KillInAGroup kKillsInAGroup[] = {
    {"KilledInTheNestedGroup", 0, false},
    {"KilledAfterTheNestedGroupEnded", 1, false},
    {"KilledAfterTheGroupEnded", 2, true},
};

INSTANTIATE_TEST_SUITE_P(Kills, KillInAGroupTest, testing::ValuesIn(kKillsInAGroup),
                         [](const testing::TestParamInfo<KillInAGroup>& tested) {
                           return std::string(tested.param.name);
                         });

TEST_F(SqliteStoreTest, GivenTheFileGoesBadTwice_ThenBothBadFilesAreKeptUnderTheirOwnNames) {
  const std::string first = RandomBytes(4096, 5);
  const std::string second = RandomBytes(4096, 6);
  WriteBytes(file, first);
  OpenFile(file).reset();
  WriteBytes(file, second);
  OpenFile(file).reset();
  // Both within one second, the second name gets "-1"; either way none is overwritten.
  std::vector<std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("progress.db.corrupt-"))
      contents.push_back(ReadBytes(entry.path()));
  }
  std::sort(contents.begin(), contents.end());
  std::vector<std::string> expected{first, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(contents, expected);
}

// The working folder for the life of the object, and the one before it again after.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() {
    std::error_code error;
    fs::current_path(before_, error);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path before_;
};

// GIVEN paths an SQLite built to read URIs would take for one (relative paths beginning with
// "file:", one with a query, one with an escape) or read wrongly as one (an absolute path
// beginning with "//") WHEN the game saves there, and a second session reads the file while the
// first holds it THEN each path is exactly the file of that name, which alone holds the value.
TEST_F(SqliteStoreTest, GivenPathsThatLookLikeUris_ThenEachIsTheFileOfThatName) {
  const WorkingFolder here(folder.path());
  const std::string relative[] = {"file:progress.db", "file:progress.db?mode=memory", "file:progress%41.db"};
  std::vector<std::pair<fs::path, fs::path>> paths;  // as given to the store, and the file it names
  for (const std::string& name : relative) paths.emplace_back(name, folder.path() / name);
  paths.emplace_back("/" + (folder.path() / "slashes.db").string(), folder.path() / "slashes.db");
  for (const auto& [given, named] : paths) {
    SCOPED_TRACE(given);
    {
      const auto store = OpenFile(given);
      store->SetInt("coin_num", 7);
      const std::unique_ptr<KeyValueStore> second = SqliteStore::Open(given);
      EXPECT_EQ(second->GetInt("coin_num", 0), 7) << "the second session read another file";
    }
    EXPECT_EQ(RawDatabase(named).Rows("SELECT key, int_value FROM kv"), Rows{"coin_num|7"});
  }
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    if (!entry.path().string().ends_with(".lock")) files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"file:progress%41.db", "file:progress.db", "file:progress.db?mode=memory",
                                             "slashes.db"}));
}

TEST_F(SqliteStoreTest, GivenMissingFolders_WhenOpened_ThenTheyAreMadeForTheUserAlone) {
  const fs::path data = folder.path() / "data";
  const auto store = OpenFile(data / "flipcase" / "progress.db");
  for (const fs::path& made : {data, data / "flipcase"}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  EXPECT_TRUE(fs::is_regular_file(data / "flipcase" / "progress.db"));
}

// GIVEN a place where no progress file can be made WHEN the store opens THEN the game gets a
// working memory store and a log line saying why and that progress will not be saved.
TEST_F(SqliteStoreTest, GivenNoFileCanBeMade_WhenOpened_ThenTheGameRunsOnAMemoryStore) {
  WriteBytes(folder.path() / "blocker", "a file where the folder should be");
  const std::pair<fs::path, std::string> places[] = {
      {folder.path() / "blocker" / "progress.db", "cannot make the folder " + (folder.path() / "blocker").string()},
      {fs::path(), "there is no place for the progress file"},
  };
  for (const auto& [at, why] : places) {
    SCOPED_TRACE(why);
    Log::Clear();
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(at);
    EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u) << testing::PrintToString(Log::Lines());
    EXPECT_TRUE(Log::Contains(why)) << Log::Lines()[0];
    EXPECT_TRUE(Log::Contains("progress will not be saved this session")) << Log::Lines()[0];
    store->SetInt("coin_num", 12);
    EXPECT_EQ(store->GetInt("coin_num", 0), 12);
  }
  EXPECT_EQ(ReadBytes(folder.path() / "blocker"), "a file where the folder should be");
}

// GIVEN another program holds the write lock WHEN the game saves, alone and in a group THEN the
// writes wait in memory, where reads see them, with one log line naming the first key, the file
// and the reason; once the lock is gone the next write saves them all, with a line saying so.
TEST_F(SqliteStoreTest, GivenAnotherProgramHoldsTheLock_WhenTheGameSaves_ThenTheWritesWaitAndGoWithTheNext) {
  const auto store = OpenFile(file);
  store->SetInt("coin_num", 1);
  RawDatabase other(file);
  other.Execute("BEGIN IMMEDIATE");

  store->SetInt("coin_num", 2);
  store->SetString("name", "Flip");
  {
    const KeyValueStore::WriteGroup group(*store);
    store->SetInt("level_num", 3);
    store->SetInt("won_level", 2);
  }

  ASSERT_EQ(Log::Lines().size(), 1u) << testing::PrintToString(Log::Lines());
  EXPECT_TRUE(Log::Contains("could not save \"coin_num\" in " + file.string() + ": database is locked; kept in memory"))
      << Log::Lines()[0];
  EXPECT_EQ(store->GetInt("coin_num", 0), 2);
  EXPECT_EQ(store->GetString("name", ""), "Flip");
  EXPECT_TRUE(store->HasKey("won_level"));
  EXPECT_EQ(store->Entries(),
            (KeyValueStore::ValueMap{{"coin_num", 2}, {"level_num", 3}, {"name", "Flip"s}, {"won_level", 2}}));
  EXPECT_EQ(IntegersInTheFile(), Rows{"coin_num|1"});

  other.Execute("ROLLBACK");
  store->SetInt("draw_times", 1);
  EXPECT_EQ(IntegersInTheFile(), (Rows{"coin_num|2", "draw_times|1", "level_num|3", "name|NULL", "won_level|2"}));
  EXPECT_TRUE(Log::Contains("saved the 5 changes kept in memory to " + file.string()));
  EXPECT_EQ(Log::Lines().size(), 2u);
}

// GIVEN writes wait in memory for a lock WHEN the store closes THEN they are saved if the lock is
// gone, and otherwise said to be lost, naming them.
TEST_F(SqliteStoreTest, GivenWritesWaitForALock_WhenTheStoreCloses_ThenItSavesThemOrSaysTheyAreLost) {
  for (const bool lockGone : {true, false}) {
    SCOPED_TRACE(lockGone ? "the lock is gone" : "the lock is still held");
    Log::Clear();
    auto store = OpenFile(file);
    store->SetInt("coin_num", 1);
    {
      RawDatabase other(file);
      other.Execute("BEGIN IMMEDIATE");
      store->SetInt("coin_num", lockGone ? 2 : 3);
      if (lockGone) other.Execute("ROLLBACK");
      if (!lockGone) store.reset();
    }
    store.reset();
    EXPECT_EQ(IntegersInTheFile(), Rows{lockGone ? "coin_num|2" : "coin_num|1"});
    EXPECT_EQ(Log::Contains("they are lost: \"coin_num\""), !lockGone) << testing::PrintToString(Log::Lines());
  }
}

// GIVEN a program whose store, held by a process-wide object made before the log's first line,
// still holds a write the file refuses WHEN the program ends THEN the store closes after the
// program's other statics and says what it loses in the log, which is still there to take it (the
// sanitizers' build finds any use of the log's state after it was gone).
TEST_F(SqliteStoreTest, GivenAStoreHeldByAProcessWideObject_WhenTheProgramEnds_ThenItsLastLineIsLogged) {
  const fs::path errors = folder.path() / "errors.txt";
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const int output = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output < 0 || dup2(output, STDERR_FILENO) < 0) _exit(126);
    execl(FLIPCASE_STORE_AT_EXIT_PROBE, FLIPCASE_STORE_AT_EXIT_PROBE, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string said = ReadBytes(errors);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << said;
  EXPECT_NE(said.find("they are lost: \"coin_num\""), std::string::npos) << said;
}

// GIVEN another program holds the file exclusively WHEN the store opens THEN the file, which may
// well be sound, stays where it is untouched, and the game runs on a memory store.
TEST_F(SqliteStoreTest, GivenAnotherProgramHoldsTheFileExclusively_WhenOpened_ThenTheFileIsLeftAlone) {
  OpenFile(file)->SetInt("coin_num", 5);
  {
    RawDatabase other(file);
    other.Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET int_value = 6");

    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);

    EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(Log::Contains(file.string() + " is in use by another program"));
    EXPECT_TRUE(Log::Contains("progress will not be saved this session"));
    other.Execute("COMMIT");
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << entry.path() << " was moved aside";
  }
  EXPECT_EQ(OpenFile(file)->GetInt("coin_num", 0), 6);
}

// GIVEN the disk is full WHEN the game saves a group of a small and a large value THEN the file
// takes neither, reads see both, and once there is room again the next write saves all of them. A
// full disk is made by a file size limit, in a child process so that the limit binds nothing else;
// the child reports by its exit status.
TEST_F(SqliteStoreTest, GivenTheDiskIsFull_WhenAGroupIsSaved_ThenTheFileTakesNoneOfItUntilThereIsRoom) {
  enum Outcome {
    kAsExpected = 0,
    kMemoryStore = 1,
    kNoLogLine = 2,
    kNotReadBack = 3,
    kPartlySaved = 4,
    kNotSavedLater = 5
  };
  const std::string large(1 << 20, 'x');
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_NE(child, -1) << "fork failed";
  if (child == 0) {
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    if (dynamic_cast<SqliteStore*>(store.get()) == nullptr) _exit(kMemoryStore);
    store->SetInt("coin_num", 1);
    store->SetString("name", "old");
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::Clear();
    {
      const KeyValueStore::WriteGroup group(*store);
      store->SetInt("coin_num", 2);
      store->SetString("name", large);
    }
    if (Log::Lines().size() != 1 || !Log::Contains("could not save \"coin_num\", \"name\" in " + file.string())) {
      _exit(kNoLogLine);
    }
    if (store->GetInt("coin_num", 0) != 2 || store->GetString("name", "") != large) _exit(kNotReadBack);
    if (RawDatabase(file).Rows("SELECT int_value FROM kv WHERE key = 'coin_num'") != Rows{"1"}) _exit(kPartlySaved);
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    store->SetInt("level_num", 1);
    _exit(Log::Contains("saved the 3 changes kept in memory") ? kAsExpected : kNotSavedLater);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), kAsExpected);
  const auto store = OpenFile(file);
  EXPECT_EQ(store->GetInt("coin_num", 0), 2);
  EXPECT_EQ(store->GetString("name", ""), large);
}

// Sets an environment variable (or removes it) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultProgressPathTest, FollowsXdgDataHomeWhenAbsoluteElseTheHomeFolder) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const fs::path inData = fs::path("flipcase") / "progress.db";
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/srv/data", "/home/player", "/srv/data" / inData},
      {"relative/data", "/home/player", "/home/player/.local/share" / inData},
      {"", "/home/player", "/home/player/.local/share" / inData},
      {std::nullopt, "/home/player", "/home/player/.local/share" / inData},
      {std::nullopt, std::nullopt, fs::path(user->pw_dir) / ".local/share" / inData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + c.dataHome.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)"));
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(DefaultProgressPath(), c.expected);
  }
}

}  // namespace
}  // namespace engine
