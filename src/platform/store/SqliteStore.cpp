// The SQLite key-value store: opening and checking the file, moving a bad one aside, reads and
// write-through writes with statements prepared once.
#include "platform/store/SqliteStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"

namespace platform {

namespace {

// How long a statement waits for a lock held by another program (another copy of the game, a
// backup tool) before it gives up: short enough that the game never visibly hangs.
constexpr int kBusyTimeoutMilliseconds = 200;

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Resets a prepared statement and drops its bindings when a call is done with it, so it is ready
// for the next call and holds no pointer into the caller's text.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Binds the bytes of `text` exactly, embedded NUL bytes included. An empty view may have no data
// pointer, which SQLite would take for NULL, so it binds an empty text instead.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  const char* bytes = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (bytes == nullptr) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The integer in `column` when it holds one within the range of int.
std::optional<int> ColumnInt(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// Text as it can stand in one log line: control bytes (line breaks, NUL) become '?'.
std::string OneLine(std::string_view text) {
  std::string shown(text);
  for (char& byte : shown) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = '?';
  }
  return shown;
}

// "read \"coin_num\"": what a failed call was doing, for its log line.
std::string Doing(std::string_view action, std::string_view key) {
  return std::string(action) + " \"" + OneLine(key) + "\"";
}

void LogFailure(sqlite3* database, const std::filesystem::path& file, const std::string& doing) {
  Log::Error("progress store: could not " + doing + " in " + file.string() + ": " + sqlite3_errmsg(database));
}

// Steps a write whose parameters are bound; a failure goes to the log, naming `key`.
void Write(sqlite3* database, sqlite3_stmt* statement, const std::filesystem::path& file, std::string_view key) {
  if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(database, file, Doing("save", key));
}

// The outcome of running one fixed SQL text: SQLite's result code and message.
struct Outcome {
  int code = SQLITE_OK;
  std::string message;
};

// Runs `sql` (fixed text, never built from data) to the end; the first column of its first row
// goes to `firstRow` when given.
Outcome Run(sqlite3* database, const char* sql, std::string* firstRow = nullptr) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code == SQLITE_OK) {
    bool first = true;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
      if (first && firstRow != nullptr) *firstRow = ColumnText(raw, 0);
      first = false;
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code == SQLITE_OK) return {};
  return {code, sqlite3_errmsg(database)};
}

// Makes the missing folders of `folder`, each readable by the user alone.
std::error_code MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  std::error_code error;
  for (const std::filesystem::path& part : folder) {
    partial /= part;
    if (std::filesystem::is_directory(partial, error)) continue;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  }
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

// The files SQLite keeps beside a database while it is open or after a crash. A stale one must
// never meet a fresh database, or SQLite would replay it into that database.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool Taken(const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(name, error))) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(name + suffix, error))) return true;
  }
  return false;
}

// "<file>.corrupt-<UTC time>", with "-1", "-2", ... added until no file of that name exists.
std::string AsideName(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = file.string() + ".corrupt-" + stamp;
  std::string name = base;
  for (int suffix = 1; Taken(name); ++suffix) name = base + "-" + std::to_string(suffix);
  return name;
}

// Moves `file` and its companions to `aside`, `aside`-wal, ...
std::error_code MoveAside(const std::filesystem::path& file, const std::string& aside) {
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return error;
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) continue;
    std::filesystem::rename(companion, aside + suffix, error);
    if (error) return error;
  }
  return {};
}

std::unique_ptr<KeyValueStore> InMemoryFrom(const std::string& why) {
  Log::Error("progress store: " + why + "; progress will not be saved this session");
  return std::make_unique<MemoryStore>();
}

}  // namespace

struct SqliteStore::Connection {
  Database database;
  // The statements every call uses, declared after the database so they are finalized first.
  Statement get;
  Statement has;
  Statement setInt;
  Statement setString;
  Statement entries;
  // Why the file is unusable (empty when it is sound), with SQLite's result code.
  std::string failure;
  int failureCode = SQLITE_OK;

  void Fail(std::string what, const Outcome& outcome) {
    failure = std::move(what) + " (" + outcome.message + ")";
    failureCode = outcome.code;
  }
};

std::unique_ptr<SqliteStore::Connection> SqliteStore::Connect(const std::filesystem::path& file, Sync sync) {
  auto connection = std::make_unique<Connection>();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->database.reset(database);
  if (opened != SQLITE_OK) {
    connection->Fail("cannot open it", {opened, database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened)});
    return connection;
  }
  // Until the file has passed its check, closing must not write anything back into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
  if (sqlite3_db_readonly(database, "main") == 1) {
    connection->Fail("it cannot be written", {SQLITE_READONLY, "the file is read-only"});
    return connection;
  }

  std::string verdict;
  if (Outcome outcome = Run(database, "PRAGMA quick_check", &verdict); outcome.code != SQLITE_OK) {
    connection->Fail("checking it failed", outcome);
    return connection;
  }
  if (verdict != "ok") {
    connection->Fail("its check found damage", {SQLITE_CORRUPT, OneLine(verdict)});
    return connection;
  }

  std::string journal;
  if (Outcome outcome = Run(database, "PRAGMA journal_mode=WAL", &journal); outcome.code != SQLITE_OK) {
    connection->Fail("it cannot switch to the WAL journal", outcome);
    return connection;
  }
  if (journal != "wal") {
    // Still safe (each write commits through SQLite's rollback journal), only slower.
    Log::Warning("progress store: " + file.string() + " keeps the \"" + journal +
                 "\" journal, the file system allows no WAL journal");
  }
  const char* synchronous = sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if (Outcome outcome = Run(database, synchronous); outcome.code != SQLITE_OK) {
    connection->Fail("its durability cannot be set", outcome);
    return connection;
  }
  if (Outcome outcome =
          Run(database, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
      outcome.code != SQLITE_OK) {
    connection->Fail("its table cannot be made", outcome);
    return connection;
  }

  const std::pair<Statement*, const char*> statements[] = {
      {&connection->get, "SELECT int_value, text_value FROM kv WHERE key = ?1"},
      {&connection->has, "SELECT 1 FROM kv WHERE key = ?1"},
      {&connection->setInt, "INSERT OR REPLACE INTO kv(key, int_value, text_value) VALUES(?1, ?2, NULL)"},
      {&connection->setString, "INSERT OR REPLACE INTO kv(key, int_value, text_value) VALUES(?1, NULL, ?2)"},
      {&connection->entries, "SELECT key, int_value, text_value FROM kv"},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (prepared != SQLITE_OK) {
      connection->Fail("its table cannot be read", {prepared, sqlite3_errmsg(database)});
      return connection;
    }
  }
  // A sound store checkpoints its journal into the file when it closes, leaving one tidy file.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::filesystem::path& file, Sync sync) {
  if (file.empty()) return InMemoryFrom("there is no place for the progress file (no home folder)");
  if (const std::error_code error = MakeFolders(file.parent_path())) {
    return InMemoryFrom("cannot make the folder " + file.parent_path().string() + " (" + error.message() + ")");
  }

  std::unique_ptr<Connection> connection = Connect(file, sync);
  if (connection->failure.empty()) return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(connection)));

  const std::string failure = std::move(connection->failure);
  const int failureCode = connection->failureCode & 0xff;
  connection.reset();
  std::error_code error;
  if (failureCode == SQLITE_BUSY || failureCode == SQLITE_LOCKED) {
    // Another program is using a file that may well be sound: leave it where it is.
    return InMemoryFrom(file.string() + " is in use by another program: " + failure);
  }
  if (!std::filesystem::is_regular_file(file, error)) {
    return InMemoryFrom("cannot make " + file.string() + ": " + failure);
  }

  const std::string aside = AsideName(file);
  if (const std::error_code moveError = MoveAside(file, aside)) {
    return InMemoryFrom(file.string() + " is unusable: " + failure + ", and cannot be moved aside to " + aside +
                        " (" + moveError.message() + ")");
  }
  Log::Warning("progress store: " + file.string() + " is unusable: " + failure + "; moved it aside to " + aside +
               " and starting with fresh progress");

  connection = Connect(file, sync);
  if (connection->failure.empty()) return std::unique_ptr<SqliteStore>(new SqliteStore(file, std::move(connection)));
  return InMemoryFrom("cannot make a fresh " + file.string() + ": " + connection->failure);
}

SqliteStore::SqliteStore(std::filesystem::path file, std::unique_ptr<Connection> connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  sqlite3_stmt* statement = connection_->get.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("read", key));
    return defaultValue;
  }
  const int stepped = sqlite3_step(statement);
  if (stepped == SQLITE_ROW) return ColumnInt(statement, 0).value_or(defaultValue);
  if (stepped != SQLITE_DONE) LogFailure(connection_->database.get(), file_, Doing("read", key));
  return defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  sqlite3_stmt* statement = connection_->get.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("read", key));
    return std::string(defaultValue);
  }
  const int stepped = sqlite3_step(statement);
  if (stepped == SQLITE_ROW && sqlite3_column_type(statement, 1) == SQLITE_TEXT) return ColumnText(statement, 1);
  if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) LogFailure(connection_->database.get(), file_, Doing("read", key));
  return std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
  sqlite3_stmt* statement = connection_->has.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("look up", key));
    return false;
  }
  const int stepped = sqlite3_step(statement);
  if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) LogFailure(connection_->database.get(), file_, Doing("look up", key));
  return stepped == SQLITE_ROW;
}

void SqliteStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = connection_->setInt.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK || sqlite3_bind_int(statement, 2, value) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("save", key));
    return;
  }
  Write(connection_->database.get(), statement, file_, key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = connection_->setString.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK || BindText(statement, 2, value) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("save", key));
    return;
  }
  Write(connection_->database.get(), statement, file_, key);
}

std::map<std::string, KeyValueStore::Value, std::less<>> SqliteStore::Entries() const {
  std::map<std::string, Value, std::less<>> entries;
  sqlite3_stmt* statement = connection_->entries.get();
  const StatementUse use(statement);
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
    // A row whose integer is out of range reads as absent, as it does for GetInt.
    if (const std::optional<int> value = ColumnInt(statement, 1)) {
      entries.emplace(ColumnText(statement, 0), *value);
    } else if (sqlite3_column_type(statement, 2) == SQLITE_TEXT) {
      entries.emplace(ColumnText(statement, 0), ColumnText(statement, 2));
    }
  }
  if (stepped != SQLITE_DONE) LogFailure(connection_->database.get(), file_, "list the saved keys");
  return entries;
}

std::filesystem::path DefaultProgressPath() {
  const std::filesystem::path inData = std::filesystem::path("flipcase") / "progress.db";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / inData;

  std::filesystem::path home;
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment != nullptr && *fromEnvironment != '\0') {
    home = fromEnvironment;
  } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  }
  if (home.empty()) return {};
  return home / ".local" / "share" / inData;
}

}  // namespace platform
