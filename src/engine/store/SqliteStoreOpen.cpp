// Opening the SQLite store: the session's lock, checking the file, reading one the session cannot
// write, moving a damaged one aside and carrying what it held into a fresh file, and the fallbacks
// to memory.
#include <cctype>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;
using sqlite::FileState;
using sqlite::Inspection;
using sqlite::SavedValues;
using store_files::WithSuffix;

namespace {

// What reading a file once, without writing to it, found.
struct Reading {
  Inspection found;
  SavedValues saved;
};

// The "file:" URI of `file`, every byte but the plainest escaped. An absolute path goes after an
// empty authority ("file:///…"), so that a path beginning with "//" is not read as a host's name.
std::string FileUri(const fs::path& file) {
  constexpr std::string_view kPlain = "/-._~";
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = file.string().starts_with('/') ? "file://" : "file:";
  for (const char character : file.string()) {
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) != 0 || kPlain.find(character) != std::string_view::npos) {
      uri += character;
    } else {
      uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return uri;
}

// Opens `file` with `flags` under a URI of the store's own making, with `parameters` after it
// ("?immutable=1"). SQLite built to read URIs (Debian's is) takes any name beginning with "file:"
// for one, so the relative path "file:x.db" given as it is would open "x.db", and
// "file:x.db?mode=memory" no file at all; escaped, every path names exactly its file.
int OpenDatabase(const fs::path& file, int flags, std::string_view parameters, sqlite3** database) {
  return sqlite3_open_v2((FileUri(file) + std::string(parameters)).c_str(), database, flags | SQLITE_OPEN_URI, nullptr);
}

// Reads `file` without writing anything: with its write-ahead log, or as an immutable file (the
// file alone: no lock taken, no journal made beside it).
Reading ReadWithoutWriting(const fs::path& file, bool withLog) {
  sqlite3* raw = nullptr;
  const int opened = OpenDatabase(file, SQLITE_OPEN_READONLY, withLog ? "" : "?immutable=1", &raw);
  const sqlite::Database database(raw);
  if (opened != SQLITE_OK) {
    return {sqlite::Failure(opened, "be opened", raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)), {}};
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
  Reading reading{sqlite::Inspect(raw), {}};
  if (reading.found.state == FileState::Sound || reading.found.state == FileState::Foreign ||
      reading.found.state == FileState::Damaged) {
    reading.saved = sqlite::ReadSavedValues(raw);
  }
  return reading;
}

// Whether `file`, `found` damaged or not the store's with its write-ahead log, is sound without it:
// the log is then not the file's (SQLite replays any log whose header and frames are sound,
// another database's included), and holds nothing the file can use.
bool SoundWithoutItsLog(const fs::path& file, const Inspection& found) {
  return (found.state == FileState::Damaged || found.state == FileState::Foreign) &&
         store_files::HasWriteAheadLog(file) && ReadWithoutWriting(file, false).found.state == FileState::Sound;
}

// Reads what `file` holds, for a session that will not write it. A write-ahead log beside it holds
// the last writes of a session that was killed, so it is read with the file when it can be; when
// there is none the file is read alone, so that the read makes no journal files beside a file that
// cannot be written (they would be read-only, and stop the next session that can write it).
// A log that is not the file's (SoundWithoutItsLog) is left out.
Reading ReadOnce(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return {};
  if (store_files::HasWriteAheadLog(file) && !store_files::WhyNotItsWriteAheadLog(file)) {
    Reading reading = ReadWithoutWriting(file, true);
    if (reading.found.state != FileState::Unreadable && !SoundWithoutItsLog(file, reading.found)) return reading;
  }
  return ReadWithoutWriting(file, false);
}

// `why`, with what reading `file` found when it was not sound.
std::string WithFinding(std::string why, const fs::path& file, const Reading& reading) {
  if (reading.found.state != FileState::Sound) why += "; " + file.string() + " " + reading.found.why;
  return why;
}

// One log line for the values of a readable file that cannot be read.
void ReportUnreadable(const fs::path& file, const SavedValues& saved) {
  if (saved.unreadableKeys.empty()) return;
  Log::Warning("progress store: " + file.string() + " holds " + std::to_string(saved.unreadableKeys.size()) +
               " values that cannot be read, taken as absent: " + sqlite::ListOfKeys(saved.unreadableKeys));
}

std::unique_ptr<KeyValueStore> InMemory(const std::string& why, KeyValueStore::ValueMap values = {}) {
  const std::string from =
      values.empty() ? "" : "; playing on in memory from the " + std::to_string(values.size()) + " values it holds";
  Log::Error("progress store: " + why + from + "; progress will not be saved this session");
  return std::make_unique<MemoryStore>(std::move(values));
}

// A session that will not write `file` plays on in memory from what reading it found.
std::unique_ptr<KeyValueStore> InMemoryFrom(const fs::path& file, const std::string& why, Reading reading) {
  ReportUnreadable(file, reading.saved);
  return InMemory(WithFinding(why, file, reading), std::move(reading.saved.values));
}

// A write-ahead log that is not the file's holds nothing the file can use: SQLite would write over
// it, or replay it into the file. It is moved aside, and the file it lies beside is kept; `why` it
// is not the file's goes in the log line.
void MoveForeignLogAside(const fs::path& file, const std::string& why) {
  const fs::path wal = WithSuffix(file, "-wal");
  const std::string aside = store_files::AsideName(wal);
  if (const std::error_code error = store_files::MoveAside(wal, aside, false)) {
    Log::Warning("progress store: " + wal.string() + " " + why + ", and cannot be moved aside to " + aside + " (" +
                 error.message() + ")");
    return;
  }
  Log::Warning("progress store: " + wal.string() + " " + why + "; moved it aside to " + aside + " and kept " +
               file.string());
}

}  // namespace

std::unique_ptr<SqliteStore::Connection> SqliteStore::Connect(const fs::path& file, Sync sync) {
  auto connection = std::make_unique<Connection>();
  const auto failed = [&connection](int code, std::string_view doing, std::string_view message) {
    connection->found = sqlite::Failure(code, doing, message);
  };
  sqlite3* database = nullptr;
  const int opened = OpenDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "", &database);
  connection->database.reset(database);
  if (opened != SQLITE_OK) {
    failed(opened, "be opened", database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened));
    return connection;
  }
  // Until the file has passed its check, closing must not write anything back into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
  if (sqlite3_db_readonly(database, "main") == 1) {
    failed(SQLITE_READONLY, "be written", "SQLite opened it read-only");
    return connection;
  }
  connection->found = sqlite::Inspect(database);
  if (connection->found.state != FileState::Sound) return connection;

  std::string journal;
  if (const sqlite::Outcome outcome = sqlite::Run(database, "PRAGMA journal_mode=WAL", &journal);
      outcome.code != SQLITE_OK) {
    failed(outcome.code, "switch to the WAL journal", outcome.message);
    return connection;
  }
  if (journal != "wal") {
    // Still safe (each write commits through SQLite's rollback journal), only slower.
    Log::Warning("progress store: " + file.string() + " keeps the \"" + journal +
                 "\" journal, the file system allows no WAL journal");
  }
  const char* synchronous = sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if (const sqlite::Outcome outcome = sqlite::Run(database, synchronous); outcome.code != SQLITE_OK) {
    failed(outcome.code, "have its durability set", outcome.message);
    return connection;
  }
  if (const sqlite::Outcome outcome = sqlite::Run(
          database, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
      outcome.code != SQLITE_OK) {
    failed(outcome.code, "have its table made", outcome.message);
    return connection;
  }

  const std::pair<sqlite::Statement*, const char*> statements[] = {
      {&connection->get, "SELECT int_value, text_value FROM kv WHERE key = ?1"},
      {&connection->set, "INSERT OR REPLACE INTO kv(key, int_value, text_value) VALUES(?1, ?2, ?3)"},
      {&connection->everyRow, sqlite::kSelectEveryRow},
      {&connection->begin, "BEGIN IMMEDIATE"},
      {&connection->commit, "COMMIT"},
      {&connection->rollback, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
    int code = SQLITE_OK;
    *statement = sqlite::Prepare(database, sql, &code);
    if (code != SQLITE_OK) {
      failed(code, "have its statements prepared", sqlite3_errmsg(database));
      return connection;
    }
  }
  // A sound store checkpoints its journal into the file when it closes, leaving one tidy file.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const fs::path& file, Sync sync) {
  if (file.empty()) return InMemory("there is no place for the progress file (no home folder)");
  if (const std::error_code error = store_files::MakeFolders(file.parent_path())) {
    return InMemory("cannot make the folder " + file.parent_path().string() + " (" + error.message() + ")");
  }
  std::error_code error;
  if (fs::exists(fs::symlink_status(file, error)) && !fs::is_regular_file(file, error)) {
    return InMemory(file.string() + " is " + (fs::is_directory(file, error) ? "a folder" : "not a plain file") +
                    ", not a progress file; it is left as it is (move it away to save progress again)");
  }

  FileLock lock(WithSuffix(file, ".lock"));
  if (lock.state() == FileLock::State::HeldElsewhere) {
    return InMemoryFrom(file, "the game is already running on " + file.string() + " (another session holds its lock)",
                        ReadOnce(file));
  }

  // What a file that is to be moved aside was found to be, and what could be read from it.
  Reading replaced;
  if (const std::optional<store_files::Unwritable> unwritable = store_files::WhyUnwritable(file)) {
    replaced = ReadOnce(file);
    if (replaced.found.state != FileState::Damaged || !unwritable->canReplace) {
      return InMemoryFrom(file, unwritable->why, std::move(replaced));
    }
  } else {
    if (lock.state() == FileLock::State::Unavailable) {
      Log::Warning("progress store: " + lock.failure() +
                   "; saving all the same, but a second copy of the game would not know that this one is running");
    }
    if (const std::optional<std::string> why = store_files::WhyNotItsWriteAheadLog(file)) {
      MoveForeignLogAside(file, *why);
    }
    std::unique_ptr<Connection> connection = Connect(file, sync);
    if (SoundWithoutItsLog(file, connection->found)) {
      const std::string why = "is another database's write-ahead log: with it " + file.string() + " " +
                              connection->found.why + ", without it the file is sound";
      connection.reset();
      // When the log cannot be moved, the file is found as before, and replaced.
      MoveForeignLogAside(file, why);
      connection = Connect(file, sync);
    }
    const Inspection found = connection->found;
    switch (found.state) {
      case FileState::Sound:
        ReportUnreadable(file, sqlite::ReadRows(connection->everyRow.get()));
        return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(lock), std::move(connection)));
      case FileState::Busy:
        return InMemory(file.string() + " is in use by another program: it " + found.why);
      case FileState::Unreadable:
        connection.reset();
        return InMemoryFrom(file, file.string() + " " + found.why, ReadOnce(file));
      case FileState::Foreign:
      case FileState::Damaged:
        replaced = {found, sqlite::ReadSavedValues(connection->database.get())};
        break;
    }
  }

  const std::string aside = store_files::AsideName(file);
  if (const std::error_code moveError = store_files::MoveAside(file, aside, true)) {
    return InMemory(file.string() + " " + replaced.found.why + ", and cannot be moved aside to " + aside + " (" +
                        moveError.message() + ")",
                    std::move(replaced.saved.values));
  }
  std::unique_ptr<Connection> fresh = Connect(file, sync);
  if (fresh->found.state != FileState::Sound) {
    return InMemory(
        "a fresh " + file.string() + ", in place of the one moved aside to " + aside + ", " + fresh->found.why,
        std::move(replaced.saved.values));
  }
  const std::size_t kept = replaced.saved.values.size();
  Log::Warning("progress store: " + file.string() + " " + replaced.found.why + "; moved it aside to " + aside +
               (kept == 0
                    ? " and started with fresh progress"
                    : " and kept the " + std::to_string(kept) + " values that could still be read in a fresh file"));
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(lock), std::move(fresh)));
  {
    const WriteGroup group(*store);
    for (auto& [key, value] : replaced.saved.values) store->Save(key, std::move(value));
  }
  return store;
}

}  // namespace engine
