// The SQLite key-value store at work: reads, write-through writes with statements prepared once,
// write groups saved in one transaction, and writes kept in memory while the file cannot take them.
#include "engine/store/SqliteStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/store/SqliteConnection.h"

namespace engine {

using sqlite::StatementUse;

namespace {

// Steps a statement that returns no rows; false when it failed.
bool StepDone(sqlite3_stmt* statement) {
  // The step's result is taken before the reset, which leaves the statement ready to run again.
  const StatementUse use(statement);
  return sqlite3_step(statement) == SQLITE_DONE;
}

std::vector<std::string> KeysOf(const KeyValueStore::ValueMap& values) {
  std::vector<std::string> keys;
  keys.reserve(values.size());
  for (const auto& entry : values) keys.push_back(entry.first);
  return keys;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, FileLock lock, std::unique_ptr<Connection> connection)
    : file_(std::move(file)), lock_(std::move(lock)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() {
  if (unsaved_.empty()) return;
  // A failed save may have left the short retry wait in force; the last attempt gets the full one.
  sqlite3_busy_timeout(connection_->database.get(), kBusyTimeoutMilliseconds);
  if (const std::optional<std::string> failure = SaveUnsaved()) {
    // A failed save leaves the waiting changes in place, so the count and the keys here are those
    // being lost.
    Log::Error("progress store: closing with " + std::to_string(unsaved_.size()) + " changes that " + file_.string() +
               " could not take (" + *failure + "); they are lost: " + sqlite::ListOfKeys(KeysOf(unsaved_)));
  }
}

std::optional<KeyValueStore::Value> SqliteStore::Find(std::string_view key) const {
  // Waiting changes are newer than the file, so they are looked up first; this is how a read
  // inside a write group sees the group's own writes.
  if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) return unsaved->second;
  sqlite3_stmt* statement = connection_->get.get();
  const StatementUse use(statement);
  int stepped = sqlite::BindText(statement, 1, key);
  if (stepped == SQLITE_OK) stepped = sqlite3_step(statement);
  // A row with neither column readable gives nothing, the same answer as an absent key, so the
  // getters fall back to their default.
  if (stepped == SQLITE_ROW) return sqlite::ColumnValue(statement, 0);
  // SQLITE_DONE just means no such key and is not logged; a failed binding or step is.
  if (stepped != SQLITE_DONE) {
    Log::Error("progress store: could not read " + sqlite::Quoted(key) + " in " + file_.string() + ": " +
               sqlite3_errmsg(connection_->database.get()));
  }
  return std::nullopt;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<Value> value = Find(key);
  return IntOr(value ? &*value : nullptr, defaultValue);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::optional<Value> value = Find(key);
  return TextOr(value ? &*value : nullptr, defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

void SqliteStore::SetInt(std::string_view key, int value) { Save(key, value); }

void SqliteStore::SetString(std::string_view key, std::string_view value) { Save(key, std::string(value)); }

KeyValueStore::ValueMap SqliteStore::Entries() const {
  sqlite::SavedValues saved = sqlite::ReadRows(connection_->everyRow.get());
  if (!saved.failure.empty()) {
    Log::Error("progress store: could not list every saved key in " + file_.string() + ": " + saved.failure);
  }
  ValueMap entries = std::move(saved.values);
  // Laid over the file's rows last, so that a listing agrees with what Find answers for each
  // waiting key.
  for (const auto& [key, value] : unsaved_) entries.insert_or_assign(key, value);
  return entries;
}

void SqliteStore::BeginWriteGroup() { ++groupDepth_; }

void SqliteStore::EndWriteGroup() {
  // An inner group's end leaves its writes waiting: with two groups open the depth goes from 2 to
  // 1 and nothing is saved. A group that wrote nothing starts no transaction.
  if (--groupDepth_ > 0 || unsaved_.empty()) return;
  if (const std::optional<std::string> failure = SaveUnsaved()) KeepUnsaved(*failure);
}

void SqliteStore::Save(std::string_view key, Value value) {
  // Both conditions matter. Writing straight to the file while changes wait would let an older
  // waiting value of the same key hide the new one in Find, and overwrite it at the next save.
  if (groupDepth_ == 0 && unsaved_.empty()) {
    // The usual case: one statement, committed on its own.
    if (WriteRow(key, value)) return;
    const std::string failure = sqlite3_errmsg(connection_->database.get());
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    KeepUnsaved(failure);
    return;
  }
  // The map holds one value for each key, so setting a key three times in a group saves only the
  // last value.
  unsaved_.insert_or_assign(std::string(key), std::move(value));
  if (groupDepth_ > 0) return;
  // Outside a group, each new change also retries all those still waiting from an earlier failure.
  if (const std::optional<std::string> failure = SaveUnsaved()) KeepUnsaved(*failure);
}

bool SqliteStore::WriteRow(std::string_view key, const Value& value) {
  sqlite3_stmt* statement = connection_->set.get();
  // Clears the bindings after every row, which is what leaves the parameter not bound this time
  // NULL: a text written after an integer does not carry the old integer along.
  const StatementUse use(statement);
  const int* number = std::get_if<int>(&value);
  const int bound = number != nullptr ? sqlite3_bind_int(statement, 2, *number)
                                      : sqlite::BindText(statement, 3, std::get<std::string>(value));
  return sqlite::BindText(statement, 1, key) == SQLITE_OK && bound == SQLITE_OK &&
         sqlite3_step(statement) == SQLITE_DONE;
}

std::optional<std::string> SqliteStore::SaveUnsaved() {
  sqlite3* database = connection_->database.get();
  bool saved = StepDone(connection_->begin.get());
  // Stops at the first row that fails, since the transaction can then no longer be saved whole.
  for (auto entry = unsaved_.begin(); saved && entry != unsaved_.end(); ++entry)
    saved = WriteRow(entry->first, entry->second);
  if (saved) saved = StepDone(connection_->commit.get());
  if (!saved) {
    // Copied before the rollback, which would replace the connection's message with its own.
    std::string failure = sqlite3_errmsg(database);
    // Autocommit is off only inside a transaction. When BEGIN itself failed, or SQLite has already
    // rolled back by itself, there is nothing to undo.
    if (sqlite3_get_autocommit(database) == 0) StepDone(connection_->rollback.get());
    return failure;
  }
  // The first success after a failure ends the retry state: it is logged once and the full wait
  // for locks returns.
  if (saveFailing_) {
    Log::Info("progress store: saved the " + std::to_string(unsaved_.size()) + " changes kept in memory to " +
              file_.string());
    saveFailing_ = false;
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
  }
  // Emptied only after the commit; on the failing path above, every change stays for the next
  // attempt.
  unsaved_.clear();
  return std::nullopt;
}

void SqliteStore::KeepUnsaved(const std::string& failure) {
  // Only the first failure in a row is logged, so a lock held for long does not fill the log. The
  // flag falls again only when a save succeeds.
  if (saveFailing_) return;
  saveFailing_ = true;
  sqlite3_busy_timeout(connection_->database.get(), kRetryBusyTimeoutMilliseconds);
  Log::Error("progress store: could not save " + sqlite::ListOfKeys(KeysOf(unsaved_)) + " in " + file_.string() + ": " +
             failure + "; kept in memory, to be saved with the next change");
}

std::filesystem::path DefaultProgressPath() {
  const std::filesystem::path inData = std::filesystem::path("flipcase") / "progress.db";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, as it would make the progress file depend on the directory the
  // game was started from.
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / inData;
  }

  std::filesystem::path home;
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment != nullptr && *fromEnvironment != '\0') {
    home = fromEnvironment;
  } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  }
  // With no home known either, the empty path tells the caller that there is no default place.
  if (home.empty()) return {};
  return home / ".local" / "share" / inData;
}

}  // namespace engine
