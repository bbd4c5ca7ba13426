// A suite of damaged saves: each case damages a saved progress file in one way and opens the store
// on it. The store must open (on the file or in memory), keep every saved value that can still be
// read and invent none, move aside only what cannot be read, and say so in one log line.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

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
using ValueMap = KeyValueStore::ValueMap;

// The progress every case saves before the damage.
const ValueMap kProgress{{"coin_num", 120}, {"level_num", 7}, {"name", "Flip"s}, {"type_new_3", 1}};
// Lists by hand the keys of kProgress, and the cases copy it into `kept` or `lost`, so a value
// added there needs its key here or no case checks that it survives. It must stay above
// kDamagedSaves, whose initialisation reads it.
const std::vector<std::string> kProgressKeys{"coin_num", "level_num", "name", "type_new_3"};

// Appends to the whole name instead of replacing the extension, as SQLite does: progress.db gives
// progress.db-wal.
fs::path Beside(const fs::path& file, const char* suffix) { return file.string() + suffix; }

// Writes `values` in key order.
void Write(KeyValueStore& store, const ValueMap& values) {
  for (const auto& [key, value] : values) {
    // An int or a string is expected here: std::get in the other branch throws on a value of a
    // third kind.
    if (const int* number = std::get_if<int>(&value)) {
      store.SetInt(key, *number);
    } else {
      store.SetString(key, std::get<std::string>(value));
    }
  }
}

// Saves `values` through the store and closes it.
void Save(const fs::path& file, const ValueMap& values) { Write(*SqliteStore::Open(file), values); }

ValueMap SaveProgress(const fs::path& file) {
  // The store made inside Save is a temporary that is destroyed before Save returns, so the damage
  // that follows works on a closed file.
  Save(file, kProgress);
  return kProgress;
}

// kProgress, then enough rows after it to spread the table over many pages.
ValueMap SaveLargeProgress(const fs::path& file) {
  // The 300 texts of 200 characters make 60,000 bytes, about fifteen pages of 4096.
  ValueMap fillers;
  for (int index = 0; index < 300; ++index) {
    fillers.emplace("filler_" + std::to_string(index), std::string(200, static_cast<char>('a' + index % 26)));
  }
  // Saved in a call of its own so that these rows come first in the table. In one map "level_num"
  // and "name" would sort after "filler_99" and land in the last pages, where the damage is meant
  // to differ.
  Save(file, kProgress);
  Save(file, fillers);
  fillers.insert(kProgress.begin(), kProgress.end());
  return fillers;
}

// A session that saved `values` over kProgress and was killed before it closed the file: its
// writes are in the write-ahead log alone.
ValueMap SaveAndKill(const fs::path& file, const ValueMap& values) {
  SaveProgress(file);
  testing_support::RunAndKill([&] {
    // The file is opened again in the process that will die; the session before it closed cleanly,
    // so the log holds just this session's writes.
    const std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    Write(*store, values);
    // SIGKILL runs no destructors, so the store is not closed and SQLite gets no chance to copy
    // the log into the file and delete it.
    raise(SIGKILL);
  });
  // Checks the setup itself: with no log left behind, the case would pass as an ordinary open and
  // prove nothing.
  EXPECT_TRUE(fs::exists(Beside(file, "-wal")));
  ValueMap saved = kProgress;
  // insert_or_assign lets the killed session win: coin_num becomes 150, where insert would have
  // kept the 120 of kProgress.
  for (const auto& [key, value] : values) saved.insert_or_assign(key, value);
  return saved;
}

// Builds the file with plain SQL, without the store, so its schema can differ from the store's.
// `saved` is passed through unchecked: the caller must make it agree with the rows that `sql`
// inserts.
ValueMap MakeTable(const fs::path& file, const char* sql, ValueMap saved) {
  RawDatabase(file).Execute(sql);
  return saved;
}

// Returns kProgress as it was before `sql` changed it, so a damaged value that comes back in some
// altered form, such as 2 for 2.5, fails the comparison with what was saved.
ValueMap ChangeValues(const fs::path& file, const char* sql) {
  SaveProgress(file);
  RawDatabase(file).Execute(sql);
  return kProgress;
}

// Puts beside the progress file the write-ahead log (and its index) that another database, of
// pages of `pageSize` bytes, was left with when the program running `sql` on it was killed.
ValueMap WithAnotherDatabasesLog(const fs::path& file, int pageSize, const std::string& sql) {
  ValueMap saved = SaveProgress(file);
  const TempFolder elsewhere;
  const fs::path other = elsewhere.path() / "other.db";
  testing_support::RunAndKill([&] {
    RawDatabase database(other);
    // The page size has to be set first: SQLite does not change it once the database is in
    // write-ahead mode.
    database.Execute(("PRAGMA page_size=" + std::to_string(pageSize) + "; PRAGMA journal_mode=WAL; " + sql).c_str());
    raise(SIGKILL);
  });
  // Only the log and its index are copied, before `elsewhere` goes out of scope. copy_file throws
  // if the target exists, so this relies on SaveProgress having closed the file and left no log of
  // its own.
  fs::copy_file(Beside(other, "-wal"), Beside(file, "-wal"));
  fs::copy_file(Beside(other, "-shm"), Beside(file, "-shm"));
  return saved;
}

void MakeReadOnly(const fs::path& path, bool folder) {
  // A folder keeps its execute bit because without it the files inside could not be reached at
  // all; only making, renaming and removing entries is to be refused.
  fs::permissions(path, folder ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);
}

// OnTheFile also covers a fresh file made at the same path after the damaged one was moved aside.
enum class Opens { OnTheFile, InMemory };
enum class Aside { Nothing, TheFile, TheLog };

// One row of the table. The defaults describe an undisturbed open: on the file, nothing moved, no
// log line, so a case states only what differs. A key in neither `kept` nor `lost` may be present
// or absent, but if present it must hold its saved value.
struct DamagedSave {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Damages a progress file made at the path; returns the values the player had saved in it.
  ValueMap (*damage)(const fs::path& file);
  Opens opens = Opens::OnTheFile;
  // Each key must be in the map that `damage` returns, since the check looks it up with at(),
  // which throws when it is absent.
  std::vector<std::string> kept = {};  // keys that hold their saved values once open
  // With nothing moved aside, a key here also means that the next open is expected to log a line
  // again.
  std::vector<std::string> lost = {};  // keys that read as absent
  Aside aside = Aside::Nothing;
  std::vector<std::string> said = {};  // what the one log line says, besides the file's name; none: no line
  bool asPlayer = false;               // file permissions must bind, which they do not for root
};

const DamagedSave kDamagedSaves[] = {
    {.name = "TruncatedToHalf",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveLargeProgress(file);
           std::string bytes = ReadBytes(file);
           // The header at the front survives and still counts the pages that were cut off, so the
           // file begins like a sound database.
           bytes.resize(bytes.size() / 2);
           WriteBytes(file, bytes);
           return saved;
         },
     .lost = kProgressKeys,
     .aside = Aside::TheFile,
     .said = {"is damaged", "started with fresh progress"}},
    {.name = "RandomBytes",
     .damage =
         [](const fs::path& file) {
           // The returned map is empty, so a single entry read out of these bytes counts as
           // invented.
           WriteBytes(file, RandomBytes(64 * 1024, 1));
           return ValueMap{};
         },
     .aside = Aside::TheFile,
     .said = {"is damaged", "started with fresh progress"}},
    {.name = "GarbageOverTheMiddlePages",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveLargeProgress(file);
           std::string bytes = ReadBytes(file);
           const std::size_t page = 4096;
           const std::size_t pages = bytes.size() / page;
           // Half of the pages are overwritten, starting a quarter of the way in. With 20 pages
           // that is 10 pages from offset 5, so 0 to 4 and 15 to 19 stay whole, and with them the
           // header and the early rows that hold the progress.
           const std::string garbage = RandomBytes((pages / 2) * page, 2);
           // The garbage replaces a range of its own length, so the file's size and the place of
           // the later pages do not change.
           bytes.replace(page * (pages / 4), garbage.size(), garbage);
           WriteBytes(file, bytes);
           return saved;
         },
     .kept = kProgressKeys,
     .aside = Aside::TheFile,
     .said = {"is damaged", "values that could still be read in a fresh file"}},
    {.name = "TableWithoutItsPrimaryKey",
     .damage =
         [](const fs::path& file) {
           // Without the key's uniqueness every write added a row, the older ones first.
           return MakeTable(file,
                            "CREATE TABLE kv(key TEXT, int_value INTEGER, text_value TEXT);"
                            "INSERT INTO kv VALUES ('coin_num', 30, NULL), ('level_num', 2, NULL),"
                            " ('coin_num', 120, NULL), ('level_num', 7, NULL), ('name', NULL, 'Flip'),"
                            " ('type_new_3', 1, NULL)",
                            kProgress);
         },
     .kept = kProgressKeys,
     .aside = Aside::TheFile,
     .said = {"its table is kv(key TEXT, int_value INTEGER, text_value TEXT)", "kept the 4 values"}},
    {.name = "ColumnsOfOtherTypes",
     .damage =
         [](const fs::path& file) {
           // The integers are kept as texts, the way a TEXT column keeps them.
           return MakeTable(file,
                            "CREATE TABLE kv(key TEXT PRIMARY KEY, int_value TEXT, text_value BLOB);"
                            "INSERT INTO kv VALUES ('coin_num', 120, NULL), ('level_num', 7, NULL),"
                            " ('name', NULL, 'Flip'), ('type_new_3', 1, NULL)",
                            kProgress);
         },
     .kept = kProgressKeys,
     .aside = Aside::TheFile,
     .said = {"its table is kv(key TEXT PRIMARY KEY, int_value TEXT, text_value BLOB)", "kept the 4 values"}},
    {.name = "TableWithoutRowids",
     .damage =
         [](const fs::path& file) {
           // The journal mode is stored in the file's header. It is set here because this case
           // expects progress.db to stay byte for byte the same, which a switch of mode during the
           // open would break.
           return MakeTable(file,
                            "PRAGMA journal_mode=WAL;"
                            "CREATE TABLE kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
                            "INSERT INTO kv VALUES ('coin_num', 120, NULL), ('level_num', 7, NULL),"
                            " ('name', NULL, 'Flip'), ('type_new_3', 1, NULL)",
                            kProgress);
         },
     .kept = kProgressKeys},
    {.name = "ColumnsOfOtherTypesWithoutRowids",
     .damage =
         [](const fs::path& file) {
           // Differs from the case above in the TEXT type of int_value, and that is what gets the
           // file moved aside. The column turns 120 into the text '120', which must still come
           // back as the integer 120.
           return MakeTable(file,
                            "CREATE TABLE kv(key TEXT PRIMARY KEY, int_value TEXT, text_value TEXT) WITHOUT ROWID;"
                            "INSERT INTO kv VALUES ('coin_num', 120, NULL), ('level_num', 7, NULL),"
                            " ('name', NULL, 'Flip'), ('type_new_3', 1, NULL)",
                            kProgress);
         },
     .kept = kProgressKeys,
     .aside = Aside::TheFile,
     .said = {"its table is kv(key TEXT PRIMARY KEY, int_value TEXT, text_value TEXT)", "kept the 4 values"}},
    {.name = "AnotherProgramsDatabase",
     .damage =
         [](const fs::path& file) {
           return MakeTable(
               file, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES ('x')", {});
         },
     .aside = Aside::TheFile,
     .said = {"is a database without the store's table", "started with fresh progress"}},
    {.name = "ValuesOfTheWrongType",
     .damage =
         [](const fs::path& file) {
           // Each value is one that an INTEGER column stores unconverted: 2.5 has a fraction,
           // x'07' is a blob and 'lots' is no number. A text such as '7' would be turned into the
           // integer 7 and damage nothing.
           return ChangeValues(file,
                               "UPDATE kv SET int_value = 2.5 WHERE key = 'coin_num';"
                               "UPDATE kv SET int_value = x'07' WHERE key = 'level_num';"
                               "UPDATE kv SET int_value = 'lots' WHERE key = 'type_new_3'");
         },
     .kept = {"name"},
     .lost = {"coin_num", "level_num", "type_new_3"},
     .said = {"holds 3 values that cannot be read", R"("coin_num", "level_num", "type_new_3")"}},
    {.name = "IntegersOutOfRange",
     .damage =
         [](const fs::path& file) {
           // One above the largest and one below the smallest 32-bit int. SQLite holds both as
           // 64-bit integers, and cutting them to 32 bits would give -2147483648 and 2147483647,
           // which look like real values.
           return ChangeValues(file,
                               "UPDATE kv SET int_value = 2147483648 WHERE key = 'coin_num';"
                               "UPDATE kv SET int_value = -2147483649 WHERE key = 'level_num'");
         },
     .kept = {"name", "type_new_3"},
     .lost = {"coin_num", "level_num"},
     .said = {"holds 2 values that cannot be read", R"("coin_num", "level_num")"}},
    {.name = "ReadOnlyFile",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveProgress(file);
           // Done after the save, which needs to write. The folder stays writable, yet the store
           // must not work around the file's own permission.
           MakeReadOnly(file, false);
           return saved;
         },
     .opens = Opens::InMemory,
     .kept = kProgressKeys,
     .said = {"is read-only", "playing on in memory from the 4 values", "progress will not be saved this session"},
     .asPlayer = true},
    {.name = "ReadOnlyFileWithTheLogOfAKilledSession",
     .damage =
         [](const fs::path& file) {
           // The 150 is in the log alone, so keeping coin_num means reading the log of a file that
           // cannot be written; 120 would fail the case.
           ValueMap saved = SaveAndKill(file, {{"coin_num", 150}});
           MakeReadOnly(file, false);
           return saved;
         },
     .opens = Opens::InMemory,
     .kept = kProgressKeys,
     .said = {"is read-only", "playing on in memory from the 4 values"},
     .asPlayer = true},
    {.name = "ReadOnlyFileBesideAnotherProgramsLog",
     .damage =
         [](const fs::path& file) {
           // The pages are 4096 bytes like the file's own, so the log's page size does not give it
           // away.
           ValueMap saved = WithAnotherDatabasesLog(
               file, 4096, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES ('x')");
           MakeReadOnly(file, false);
           return saved;
         },
     .opens = Opens::InMemory,
     .kept = kProgressKeys,
     .said = {"is read-only", "playing on in memory from the 4 values"},
     .asPlayer = true},
    {.name = "ReadOnlyFolder",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveProgress(file);
           // The file itself stays writable, but SQLite cannot create its log and index beside it.
           MakeReadOnly(file.parent_path(), true);
           return saved;
         },
     .opens = Opens::InMemory,
     .kept = kProgressKeys,
     .said = {"its folder is read-only", "playing on in memory from the 4 values",
              "progress will not be saved this session"},
     .asPlayer = true},
    {.name = "DamagedReadOnlyFile",
     .damage =
         [](const fs::path& file) {
           WriteBytes(file, RandomBytes(8192, 3));
           // Renaming a file needs write permission on its folder, not on the file, so this one
           // can still be moved aside and a fresh one opened in its place.
           MakeReadOnly(file, false);
           return ValueMap{};
         },
     .aside = Aside::TheFile,
     .said = {"is damaged", "started with fresh progress"},
     .asPlayer = true},
    {.name = "DamagedFileInAReadOnlyFolder",
     .damage =
         [](const fs::path& file) {
           WriteBytes(file, RandomBytes(8192, 4));
           // The reverse of the case above: nothing in the folder can be renamed or created, so
           // the damaged file stays where it is and the session runs in memory.
           MakeReadOnly(file.parent_path(), true);
           return ValueMap{};
         },
     .opens = Opens::InMemory,
     .said = {"its folder is read-only", "is damaged", "progress will not be saved this session"},
     .asPlayer = true},
    {.name = "FolderInTheFilesPlace",
     .damage =
         [](const fs::path& file) {
           fs::create_directory(file);
           // With a file inside, the folder cannot be deleted by a plain remove, which takes only
           // empty ones.
           WriteBytes(file / "note.txt", "not progress");
           return ValueMap{};
         },
     .opens = Opens::InMemory,
     .said = {"is a folder", "left as it is"}},
    {.name = "FolderInTheWriteAheadLogsPlace",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveProgress(file);
           // progress.db is intact, so its values are still expected, although SQLite cannot open
           // a log at this path.
           fs::create_directory(Beside(file, "-wal"));
           return saved;
         },
     .opens = Opens::InMemory,
     .kept = kProgressKeys,
     .said = {"-wal, where SQLite keeps its journal, is a folder", "playing on in memory from the 4 values"}},
    {.name = "WriteAheadLogOfAKilledSession",
     .damage =
         [](const fs::path& file) {
           // Nothing is wrong with this log: it must be replayed silently, giving 150 and
           // "Flipper", and must not be mistaken for a damaged one.
           return SaveAndKill(file, {{"coin_num", 150}, {"name", "Flipper"s}});
         },
     .kept = kProgressKeys},
    {.name = "WriteAheadLogOfRandomBytes",
     .damage =
         [](const fs::path& file) {
           ValueMap saved = SaveProgress(file);
           // The index is replaced along with the log, so neither can vouch for the other.
           WriteBytes(Beside(file, "-wal"), RandomBytes(8192, 5));
           WriteBytes(Beside(file, "-shm"), RandomBytes(32768, 6));
           return saved;
         },
     .kept = kProgressKeys,
     .aside = Aside::TheLog,
     .said = {"-wal is not a write-ahead log SQLite can read", "moved it aside"}},
    {.name = "WriteAheadLogOfADatabaseWithPagesOfAnotherSize",
     .damage =
         [](const fs::path& file) {
           // Another progress file's: replayed, it would read as sound, with that file's values.
           return WithAnotherDatabasesLog(file, 1024,
                                          "CREATE TABLE kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);"
                                          "INSERT INTO kv VALUES ('coin_num', 5, NULL), ('won_level', 3, NULL)");
         },
     .kept = kProgressKeys,
     .aside = Aside::TheLog,
     .said = {"-wal holds pages of 1024 bytes where the file's are 4096", "moved it aside"}},
    {.name = "WriteAheadLogOfAnotherProgramsDatabase",
     .damage =
         [](const fs::path& file) {
           // The page size matches, so only what the replay yields tells: with this log the file
           // reads as a database of notes, without it as the saved progress.
           return WithAnotherDatabasesLog(
               file, 4096, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES ('x')");
         },
     .kept = kProgressKeys,
     .aside = Aside::TheLog,
     .said = {"-wal is another database's write-ahead log", "is a database without the store's table",
              "without it the file is sound; moved it aside"}},
};

// GoogleTest finds this function by the type's namespace and uses it in failure messages in place
// of a dump of the struct's bytes.
void PrintTo(const DamagedSave& save, std::ostream* out) { *out << save.name; }

// The plain files of a folder by name, with their bytes.
using Snapshot = std::map<std::string, std::string>;
Snapshot Files(const fs::path& folder) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Folders are skipped because they have no bytes to read, as where one stands in the log's
    // place.
    if (entry.is_regular_file()) files.emplace(entry.path().filename().string(), ReadBytes(entry.path()));
  }
  return files;
}

// The names in `files` that match `pattern`.
std::vector<std::string> Matching(const Snapshot& files, const std::regex& pattern) {
  std::vector<std::string> names;
  for (const auto& entry : files) {
    // regex_match must cover the whole name, so the pattern for the file does not also accept a
    // log that was moved aside.
    if (std::regex_match(entry.first, pattern)) names.push_back(entry.first);
  }
  return names;
}

// Every file of `before` is still there as it was; SQLite's shared-memory index, which any
// reader may write, aside.
void ExpectUnchanged(const Snapshot& before, const Snapshot& after) {
  // Looks one way only: a file that is new in `after` passes, so a caller that allows none must
  // compare the counts as well.
  for (const auto& [name, bytes] : before) {
    if (name.ends_with("-shm")) continue;
    const auto found = after.find(name);
    EXPECT_TRUE(found != after.end() && found->second == bytes) << name << " changed or went";
  }
}

class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {
 protected:
  // Opens the store on the damaged file and checks all the case says.
  void ExpectOpensAsSaid(const ValueMap& saved, const Snapshot& before) {
    const DamagedSave& tested = GetParam();
    // Drops whatever was logged while the damage was being prepared, so the count below covers
    // this one open.
    Log::Clear();
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);

    if (tested.opens == Opens::OnTheFile) {
      EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "expected the store on the file";
    } else {
      EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr) << "expected the store in memory";
    }
    // Goes through what the store holds, not through what was saved, to catch invented keys and
    // altered values; values that are missing are left to the `kept` check.
    for (const auto& [key, value] : store->Entries()) {
      const auto held = saved.find(key);
      EXPECT_TRUE(held != saved.end() && held->second == value) << "\"" << key << "\" was not saved so";
    }
    for (const std::string& key : tested.kept) {
      EXPECT_TRUE(store->HasKey(key)) << key;
      EXPECT_EQ(store->Entries()[key], saved.at(key)) << key;
    }
    for (const std::string& key : tested.lost) EXPECT_FALSE(store->HasKey(key)) << key;

    const std::vector<std::string> lines = Log::Lines();
    if (tested.said.empty()) {
      EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    } else {
      // ASSERT leaves the function at once, which protects the lines[0] below from an empty list.
      ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
      EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
      for (const std::string& phrase : tested.said) EXPECT_NE(lines[0].find(phrase), std::string::npos) << lines[0];
    }

    // Taken while the store is still open, so it shows what opening did, before closing can merge
    // or delete the log.
    const Snapshot after = Files(folder.path());
    const std::vector<std::string> asideFiles =
        Matching(after, std::regex(R"(progress\.db\.corrupt-\d{8}-\d{6}(-\d+)?)"));
    const std::vector<std::string> asideLogs =
        Matching(after, std::regex(R"(progress\.db-wal\.corrupt-\d{8}-\d{6}(-\d+)?)"));
    // Both counts are checked in every case, so moving the log along with the file, or the file in
    // place of the log, fails.
    EXPECT_EQ(asideFiles.size(), tested.aside == Aside::TheFile ? 1u : 0u) << testing::PrintToString(asideFiles);
    EXPECT_EQ(asideLogs.size(), tested.aside == Aside::TheLog ? 1u : 0u) << testing::PrintToString(asideLogs);
    switch (tested.aside) {
      case Aside::TheFile:
        // at() would throw on an empty list; the count above has already reported that failure.
        if (!asideFiles.empty()) {
          EXPECT_EQ(after.at(asideFiles[0]), before.at("progress.db")) << "moved aside untouched";
        }
        break;
      case Aside::TheLog:
        if (!asideLogs.empty()) {
          EXPECT_EQ(after.at(asideLogs[0]), before.at("progress.db-wal")) << "moved aside untouched";
        }
        // Moving the log aside must not touch the file, whose bytes are compared before later
        // writes change them.
        EXPECT_EQ(after.at("progress.db"), before.at("progress.db"));
        break;
      case Aside::Nothing:
        ExpectUnchanged(before, after);
        break;
    }

    if (tested.opens == Opens::InMemory) {
      // The session plays on, and leaves the folder as it found it (the session's lock file aside).
      store->SetInt("coin_num", 999);
      EXPECT_EQ(store->GetInt("coin_num", 0), 999);
      // Closes the store first, so that anything it might write on closing is in the snapshot.
      store.reset();
      Snapshot left = Files(folder.path());
      Snapshot found = before;
      // Taken out of both snapshots so the counts stay comparable; erasing a name that is absent
      // does nothing.
      left.erase("progress.db.lock");
      found.erase("progress.db.lock");
      ExpectUnchanged(found, left);
      // Together with the check above this means the same set of files: none lost, none added. The
      // count includes the index file that the comparison of bytes skips.
      EXPECT_EQ(left.size(), found.size()) << "files were made beside it";
    } else {
      // The file keeps what is written from now on, next to what was kept.
      const ValueMap opened = store->Entries();
      // Written after `opened` was copied, and the store is closed before the next open, so the
      // values compared below come from the disk.
      store->SetInt("after_damage", 1);
      store.reset();
      Log::Clear();
      const std::unique_ptr<KeyValueStore> reopened = SqliteStore::Open(file);
      ValueMap expected = opened;
      expected.emplace("after_damage", 1);
      EXPECT_EQ(reopened->Entries(), expected);
      // Unreadable values left in place are reported on each open: ValuesOfTheWrongType expects
      // one line. TruncatedToHalf also lost keys, but its damaged file was moved aside and the
      // fresh one has nothing to report, so it expects none.
      EXPECT_EQ(Log::Lines().size(), tested.lost.empty() || tested.aside != Aside::Nothing ? 0u : 1u)
          << "only values that cannot be read are said again: " << testing::PrintToString(Log::Lines());
    }
  }

  // Declared before `file`, which is built from it: members are initialised in the order they are
  // declared.
  TempFolder folder;
  fs::path file = folder.path() / "progress.db";
};

TEST_P(DamagedSaveTest, GivenADamagedSave_WhenOpened_ThenTheStoreKeepsWhatCanBeReadAndSaysSo) {
  // The damage comes first and the snapshot second, so `before` holds the damaged bytes that a
  // file moved aside must still have. Both are done before any change of user.
  const ValueMap saved = GetParam().damage(file);
  const Snapshot before = Files(folder.path());
  if (GetParam().asPlayer) {
    testing_support::AsUnprivilegedUser(folder.path(), [&] { ExpectOpensAsSaid(saved, before); });
  } else {
    ExpectOpensAsSaid(saved, before);
  }
}

// Runs the test once for each row of the table, so a new case needs only a new row. The function
// names each run after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(DamagedSaves, DamagedSaveTest, testing::ValuesIn(kDamagedSaves),
                         [](const testing::TestParamInfo<DamagedSave>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace engine
