// The thin layer over SQLite's C interface that the SQLite store's files share: owning handles,
// binding texts exactly, the one rule for reading a stored value, and running fixed SQL texts.
// Internal to the store library.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine::sqlite {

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

// Every row of the store's table as (key, int_value, text_value), in no order: its keys are unique.
inline constexpr const char* kSelectEveryRow = "SELECT key, int_value, text_value FROM kv";
// The same oldest first, the order in which a table without a unique key received its rows, so
// that the last write of a key comes last. A table made WITHOUT ROWID has no such order (nor a
// rowid to order by); it has a primary key, and is read by kSelectEveryRow.
inline constexpr const char* kSelectEveryRowOldestFirst = "SELECT key, int_value, text_value FROM kv ORDER BY rowid";

// Binds the bytes of `text` exactly, embedded NUL bytes included.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string ColumnText(sqlite3_stmt* statement, int column);

// The value of a row with its int_value and text_value in `intColumn` and intColumn + 1: an
// integer within the range of int (or a text that is exactly such an integer, as a table not made
// by the store may hold), else a text; nothing when neither can be read.
std::optional<KeyValueStore::Value> ColumnValue(sqlite3_stmt* statement, int intColumn);

// Prepares `sql` (fixed text, never built from data) to be kept for the connection's life.
Statement Prepare(sqlite3* database, const char* sql, int* code);

// The outcome of running one fixed SQL text: SQLite's result code and message.
struct Outcome {
  int code = SQLITE_OK;
  std::string message;
};

// Runs `sql` (fixed text, never built from data) to the end; the first column of its first row
// goes to `firstRow` when given.
Outcome Run(sqlite3* database, const char* sql, std::string* firstRow = nullptr);

// Text as it can stand in one log line: control bytes (line breaks, NUL) become '?'.
std::string OneLine(std::string_view text);
// `key` quoted for a log line: "coin_num".
std::string Quoted(std::string_view key);
// `keys` as a log line lists them: "a", "b", "c" (the first few, then how many more).
std::string ListOfKeys(const std::vector<std::string>& keys);

}  // namespace engine::sqlite
