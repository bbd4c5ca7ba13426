// Checking an SQLite file and reading what it holds.
#include "platform/store/SqliteFileCheck.h"

namespace platform::sqlite {

// Only damage is worded as a fact about the file; other failures say what could not be done, since
// they prove nothing about its contents.
Inspection Failure(int code, std::string_view doing, std::string_view message) {
  const FileState state = StateOfFailure(code);
  if (state == FileState::Damaged) return {state, "is damaged (" + std::string(message) + ")"};
  return {state, "cannot " + std::string(doing) + " (" + std::string(message) + ")"};
}

FileState StateOfFailure(int code) {
  // The low byte is the primary result code: the extended SQLITE_BUSY_SNAPSHOT, 517, becomes 517 -
  // 512 = 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return FileState::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return FileState::Damaged;
    default:
      return FileState::Unreadable;
  }
}

// Two kinds of bad news: the check could not run, or it ran and reported something other than
// "ok". Only the first needs its code sorted into a state.
Inspection Inspect(sqlite3* database) {
  std::string verdict;
  if (const Outcome outcome = Run(database, "PRAGMA quick_check", &verdict); outcome.code != SQLITE_OK) {
    return Failure(outcome.code, "be checked", outcome.message);
  }
  if (verdict != "ok") return {FileState::Damaged, "is damaged (its check found: " + OneLine(verdict) + ")"};
  return {};
}

SavedValues ReadRows(sqlite3_stmt* selectEveryRow) {
  SavedValues saved;
  const StatementUse use(selectEveryRow);
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(selectEveryRow)) == SQLITE_ROW) {
    if (std::optional<KeyValueStore::Value> value = ColumnValue(selectEveryRow, 1)) {
      saved.values.insert_or_assign(ColumnText(selectEveryRow, 0), std::move(*value));
    }
  }
  // The loop also ends on an error; the rows read before it stay in the result beside the message.
  if (stepped != SQLITE_DONE) saved.failure = sqlite3_errmsg(sqlite3_db_handle(selectEveryRow));
  return saved;
}

// When the statement cannot be prepared, the result has no values, only SQLite's message.
SavedValues ReadSavedValues(sqlite3* database) {
  int code = SQLITE_OK;
  const Statement select = Prepare(database, kSelectEveryRow, &code);
  if (code != SQLITE_OK) return {{}, sqlite3_errmsg(database)};
  return ReadRows(select.get());
}

}  // namespace platform::sqlite
