// Opening the SQLite store: checking the file, moving a bad one aside, and the fallback to memory.
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFiles.h"

namespace platform {

namespace {

// The shared way out of Open: the game still gets a working store, and the log says why its
// progress will be lost at exit.
std::unique_ptr<KeyValueStore> InMemoryFrom(const std::string& why) {
  Log::Error("progress store: " + why + "; progress will not be saved this session");
  return std::make_unique<MemoryStore>();
}

}  // namespace

// Returns a connection even on failure; the caller must look at `failure` before using it. The
// order matters: the file is checked before the journal mode, the table or anything else could
// write to it, and the statements are prepared once the table exists.
std::unique_ptr<SqliteStore::Connection> SqliteStore::Connect(const std::filesystem::path& file, Sync sync) {
  auto connection = std::make_unique<Connection>();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails, and it must be closed too, so it
  // gets its owner before the result is checked.
  connection->database.reset(database);
  if (opened != SQLITE_OK) {
    connection->Fail("cannot open it",
                     {opened, database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened)});
    return connection;
  }
  // Until the file has passed its check, closing must not write anything back into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Set before the first statement, so that the check below also waits for a lock, but for 200 ms
  // at most.
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
  // SQLite may open a file read-only although writing was asked for and still report success, so
  // this has to be asked separately.
  if (sqlite3_db_readonly(database, "main") == 1) {
    connection->Fail("it cannot be written", {SQLITE_READONLY, "the file is read-only"});
    return connection;
  }

  std::string verdict;
  if (sqlite::Outcome outcome = sqlite::Run(database, "PRAGMA quick_check", &verdict); outcome.code != SQLITE_OK) {
    connection->Fail("checking it failed", outcome);
    return connection;
  }
  if (verdict != "ok") {
    // The call itself returned SQLITE_OK, so a code for the damage is supplied here.
    connection->Fail("its check found damage", {SQLITE_CORRUPT, sqlite::OneLine(verdict)});
    return connection;
  }

  std::string journal;
  if (sqlite::Outcome outcome = sqlite::Run(database, "PRAGMA journal_mode=WAL", &journal); outcome.code != SQLITE_OK) {
    connection->Fail("it cannot switch to the WAL journal", outcome);
    return connection;
  }
  if (journal != "wal") {
    // Still safe (each write commits through SQLite's rollback journal), only slower.
    Log::Warning("progress store: " + file.string() + " keeps the \"" + journal +
                 "\" journal, the file system allows no WAL journal");
  }
  // In WAL mode FULL syncs the journal at each commit, while NORMAL leaves that to checkpoints: a
  // power cut may then undo the latest writes, but a killed program loses none.
  const char* synchronous = sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if (sqlite::Outcome outcome = sqlite::Run(database, synchronous); outcome.code != SQLITE_OK) {
    connection->Fail("its durability cannot be set", outcome);
    return connection;
  }
  // Must precede the statements below, since preparing one against a missing table fails. An
  // existing table is left as it is.
  if (sqlite::Outcome outcome = sqlite::Run(
          database, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
      outcome.code != SQLITE_OK) {
    connection->Fail("its table cannot be made", outcome);
    return connection;
  }

  const std::pair<sqlite::Statement*, const char*> statements[] = {
      {&connection->get, "SELECT int_value, text_value FROM kv WHERE key = ?1"},
      {&connection->has, "SELECT 1 FROM kv WHERE key = ?1"},
      {&connection->set, "INSERT OR REPLACE INTO kv(key, int_value, text_value) VALUES(?1, ?2, ?3)"},
      {&connection->entries, "SELECT key, int_value, text_value FROM kv"},
      {&connection->begin, "BEGIN IMMEDIATE"},
      {&connection->commit, "COMMIT"},
      {&connection->rollback, "ROLLBACK"},
  };
  // Stops at the first statement that cannot be prepared, for instance when an existing kv table
  // lacks a column.
  for (const auto& [statement, sql] : statements) {
    int prepared = SQLITE_OK;
    *statement = sqlite::Prepare(database, sql, &prepared);
    if (prepared != SQLITE_OK) {
      connection->Fail("its table cannot be read", {prepared, sqlite3_errmsg(database)});
      return connection;
    }
  }
  // A sound store checkpoints its journal into the file when it closes, leaving one tidy file.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

// Always returns a store: one on the file, one on a fresh file after moving an unusable one aside,
// or one in memory. An existing file is never deleted here, and one that is locked stays in place.
std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::filesystem::path& file, Sync sync) {
  if (file.empty()) return InMemoryFrom("there is no place for the progress file (no home folder)");
  if (const std::error_code error = store_files::MakeFolders(file.parent_path())) {
    return InMemoryFrom("cannot make the folder " + file.parent_path().string() + " (" + error.message() + ")");
  }

  std::unique_ptr<Connection> connection = Connect(file, sync);
  if (connection->failure.empty()) return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(connection)));

  // Taken out before the reset below destroys the connection that holds it.
  const std::string failure = std::move(connection->failure);
  // Drops the extended part of the code: SQLITE_BUSY_RECOVERY, 261, becomes 261 - 256 = 5,
  // SQLITE_BUSY.
  const int failureCode = connection->failureCode & 0xff;
  // Closes the database before its file is moved. Connect lifts the ban on checkpoints only on
  // success, so this close writes no journal back into the file.
  connection.reset();
  std::error_code error;
  if (failureCode == SQLITE_BUSY || failureCode == SQLITE_LOCKED) {
    // Another program is using a file that may well be sound: leave it where it is.
    return InMemoryFrom(file.string() + " is in use by another program: " + failure);
  }
  // With no regular file there, such as a folder of that name or a file that could not be created,
  // there is nothing to move aside. The error_code overload keeps a failed query from throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    return InMemoryFrom("cannot make " + file.string() + ": " + failure);
  }

  const std::string aside = store_files::AsideName(file);
  // Starting afresh without the move would meet the same bad file again, so a failed move ends in
  // memory.
  if (const std::error_code moveError = store_files::MoveAside(file, aside)) {
    return InMemoryFrom(file.string() + " is unusable: " + failure + ", and cannot be moved aside to " + aside + " (" +
                        moveError.message() + ")");
  }
  Log::Warning("progress store: " + file.string() + " is unusable: " + failure + "; moved it aside to " + aside +
               " and starting with fresh progress");

  // The path is free now, so SQLite creates a new database there. This is the only retry: a second
  // failure falls back to memory.
  connection = Connect(file, sync);
  if (connection->failure.empty()) return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(connection)));
  return InMemoryFrom("cannot make a fresh " + file.string() + ": " + connection->failure);
}

}  // namespace platform
