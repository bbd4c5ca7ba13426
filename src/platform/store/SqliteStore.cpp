// The SQLite key-value store at work: reads and write-through writes with statements prepared once.
#include "platform/store/SqliteStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/store/SqliteConnection.h"

namespace platform {

using sqlite::BindText;
using sqlite::ColumnInt;
using sqlite::ColumnText;
using sqlite::StatementUse;

namespace {

// "read \"coin_num\"": what a failed call was doing, for its log line.
std::string Doing(std::string_view action, std::string_view key) {
  // OneLine is applied because a key may hold any bytes and the message should stay one log entry.
  return std::string(action) + " \"" + sqlite::OneLine(key) + "\"";
}

// sqlite3_errmsg tells of the latest call on this connection, so call this before any other SQLite
// call.
void LogFailure(sqlite3* database, const std::filesystem::path& file, const std::string& doing) {
  Log::Error("progress store: could not " + doing + " in " + file.string() + ": " + sqlite3_errmsg(database));
}

// Steps a write whose parameters are bound; a failure goes to the log, naming `key`.
void Write(sqlite3* database, sqlite3_stmt* statement, const std::filesystem::path& file, std::string_view key) {
  // A statement that returns no rows ends with SQLITE_DONE when it succeeds. Failures are logged
  // and not thrown, so the setters' callers are not told that a value was lost.
  if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(database, file, Doing("save", key));
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, std::unique_ptr<Connection> connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

// Defined here because destroying the unique_ptr needs Connection as a complete type.
SqliteStore::~SqliteStore() = default;

// Never fails towards the caller: a missing key, a text, an integer out of range and an SQLite
// error all give the default, but only the error is logged.
int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  // GetString shares this statement; its row has the integer in column 0 and the text in column 1.
  sqlite3_stmt* statement = connection_->get.get();
  const StatementUse use(statement);
  // Parameters count from 1, while the result columns below count from 0.
  if (BindText(statement, 1, key) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("read", key));
    return defaultValue;
  }
  const int stepped = sqlite3_step(statement);
  // ColumnInt is empty when the row has no usable integer, and the default steps in.
  if (stepped == SQLITE_ROW) return ColumnInt(statement, 0).value_or(defaultValue);
  // SQLITE_DONE without a row means the key is absent, which is ordinary and not logged.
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
  // The type check tells a text from an integer entry, whose text column is not SQLITE_TEXT.
  if (stepped == SQLITE_ROW && sqlite3_column_type(statement, 1) == SQLITE_TEXT) return ColumnText(statement, 1);
  // A row without a text is no error, so it gives the default without a log line.
  if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
    LogFailure(connection_->database.get(), file_, Doing("read", key));
  return std::string(defaultValue);
}

// True for a row of either kind, even one whose integer GetInt cannot return. A failed lookup is
// logged and reads as absent.
bool SqliteStore::HasKey(std::string_view key) const {
  sqlite3_stmt* statement = connection_->has.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("look up", key));
    return false;
  }
  const int stepped = sqlite3_step(statement);
  if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
    LogFailure(connection_->database.get(), file_, Doing("look up", key));
  return stepped == SQLITE_ROW;
}

// Binds the key, then the value, and leaves the step to Write; when binding fails nothing is
// stepped, so the old value stays.
void SqliteStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = connection_->setInt.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK || sqlite3_bind_int(statement, 2, value) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("save", key));
    return;
  }
  Write(connection_->database.get(), statement, file_, key);
}

// Works as SetInt does, with both parameters bound as text.
void SqliteStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = connection_->setString.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK || BindText(statement, 2, value) != SQLITE_OK) {
    LogFailure(connection_->database.get(), file_, Doing("save", key));
    return;
  }
  Write(connection_->database.get(), statement, file_, key);
}

// Walks the whole table into a map sorted by key; columns are key, integer, text. The integer is
// tried first, and a row with neither kind readable is left out.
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
  // An error part way still returns the entries read so far, so the result may be incomplete; the
  // log is the only sign.
  if (stepped != SQLITE_DONE) LogFailure(connection_->database.get(), file_, "list the saved keys");
  return entries;
}

// Chooses the file's place without creating anything. With XDG_DATA_HOME=/data it is
// /data/flipcase/progress.db; otherwise, with HOME=/home/player, it is
// /home/player/.local/share/flipcase/progress.db.
std::filesystem::path DefaultProgressPath() {
  const std::filesystem::path inData = std::filesystem::path("flipcase") / "progress.db";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is ignored; otherwise the place would depend on the working
  // directory.
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / inData;
  }

  std::filesystem::path home;
  // An empty HOME counts as unset, and the user's entry in the password database is asked instead.
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment != nullptr && *fromEnvironment != '\0') {
    home = fromEnvironment;
  } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  }
  // An empty path tells SqliteStore::Open that there is no home, and it falls back to memory.
  if (home.empty()) return {};
  return home / ".local" / "share" / inData;
}

}  // namespace platform
