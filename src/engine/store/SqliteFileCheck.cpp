// Checking an SQLite file and reading what it holds.
#include "engine/store/SqliteFileCheck.h"

#include <algorithm>
#include <cctype>

namespace engine::sqlite {

namespace {

// The store's table, column by column (declared types compared without regard to case).
struct Column {
  std::string name;
  std::string type;
  bool primaryKey = false;
  // Names are compared exactly, case included; only the type has its case evened out, by Upper,
  // before the comparison.
  bool operator==(const Column&) const = default;
};
// InspectLayout compares these position by position, so their order counts, and the types must
// stand here in upper case.
const Column kStoreColumns[] = {{"key", "TEXT", true}, {"int_value", "INTEGER", false}, {"text_value", "TEXT", false}};

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values, so each byte is taken as an unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Names and types come from the file itself, hence OneLine. A column without a type shows its name
// alone: "kv(key TEXT PRIMARY KEY, data)".
std::string Layout(const std::vector<Column>& columns) {
  std::string layout;
  for (const Column& column : columns) {
    if (!layout.empty()) layout += ", ";
    layout += OneLine(column.name) + (column.type.empty() ? "" : " " + OneLine(column.type)) +
              (column.primaryKey ? " PRIMARY KEY" : "");
  }
  return "kv(" + layout + ")";
}

// The verdict on the table's layout, once SQLite has found the file sound.
Inspection InspectLayout(sqlite3* database) {
  int code = SQLITE_OK;
  // For a table that does not exist this yields no rows rather than an error, so an empty `found`
  // means there is no kv. pk is a column's place in the primary key, 0 when it is not part of it.
  const Statement columns = Prepare(database, "SELECT name, type, pk FROM pragma_table_info('kv')", &code);
  if (code != SQLITE_OK) return Failure(code, "have its table read", sqlite3_errmsg(database));
  std::vector<Column> found;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    found.push_back(
        {ColumnText(columns.get(), 0), Upper(ColumnText(columns.get(), 1)), sqlite3_column_int(columns.get(), 2) != 0});
  }
  if (code != SQLITE_DONE) return Failure(code, "have its table read", sqlite3_errmsg(database));
  // The four-iterator form compares lengths too, so an extra or missing column is a mismatch.
  if (std::equal(found.begin(), found.end(), std::begin(kStoreColumns), std::end(kStoreColumns))) return {};
  if (!found.empty()) {
    return {FileState::Foreign, "is not the store's: its table is " + Layout(found) + ", not " + kStoreTable};
  }

  // There is no kv table here: an empty schema is a new database, while anything else in it
  // belongs to someone else.
  std::string others;
  if (const Outcome outcome = Run(database, "SELECT count(*) FROM sqlite_schema", &others); outcome.code != SQLITE_OK) {
    return Failure(outcome.code, "have its tables listed", outcome.message);
  }
  if (others != "0") return {FileState::Foreign, "is a database without the store's table"};
  return {};
}

}  // namespace

Inspection Failure(int code, std::string_view doing, std::string_view message) {
  const FileState state = StateOfFailure(code);
  if (state == FileState::Damaged) return {state, "is damaged (" + std::string(message) + ")"};
  return {state, "cannot " + std::string(doing) + " (" + std::string(message) + ")"};
}

FileState StateOfFailure(int code) {
  // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives
  // 5, SQLITE_BUSY.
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

Inspection Inspect(sqlite3* database) {
  std::string verdict;
  // quick_check reports corruption as rows of a successful query, so both the outcome and the text
  // need testing.
  if (const Outcome outcome = Run(database, "PRAGMA quick_check", &verdict); outcome.code != SQLITE_OK) {
    return Failure(outcome.code, "be checked", outcome.message);
  }
  if (verdict != "ok") return {FileState::Damaged, "is damaged (its check found: " + OneLine(verdict) + ")"};
  return InspectLayout(database);
}

SavedValues ReadRows(sqlite3_stmt* selectEveryRow) {
  SavedValues saved;
  const StatementUse use(selectEveryRow);
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(selectEveryRow)) == SQLITE_ROW) {
    // SQLite allows NULL in a primary key that is not an INTEGER one.
    const bool hasKey = sqlite3_column_type(selectEveryRow, 0) != SQLITE_NULL;
    const std::string key = hasKey ? ColumnText(selectEveryRow, 0) : "(no key)";
    std::optional<KeyValueStore::Value> value = ColumnValue(selectEveryRow, 1);
    if (hasKey && value) {
      saved.values.insert_or_assign(key, std::move(*value));
    } else {
      // An unreadable later row also drops the key's earlier value, so that a stale one does not
      // pass for the latest.
      if (hasKey) saved.values.erase(key);
      saved.unreadableKeys.push_back(key);
    }
  }
  // Taken before `use` resets the statement; the rows read so far are kept.
  if (stepped != SQLITE_DONE) saved.failure = sqlite3_errmsg(sqlite3_db_handle(selectEveryRow));
  return saved;
}

SavedValues ReadSavedValues(sqlite3* database) {
  int code = SQLITE_OK;
  Statement select = Prepare(database, kSelectEveryRowOldestFirst, &code);
  // A table made WITHOUT ROWID cannot be ordered by one.
  if (code != SQLITE_OK) select = Prepare(database, kSelectEveryRow, &code);
  if (code != SQLITE_OK) return {{}, {}, sqlite3_errmsg(database)};
  return ReadRows(select.get());
}

}  // namespace engine::sqlite
