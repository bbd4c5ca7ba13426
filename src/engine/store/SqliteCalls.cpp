// The thin layer over SQLite's C interface.
#include "engine/store/SqliteCalls.h"

#include <charconv>
#include <climits>

namespace engine::sqlite {

// Carries texts to and from SQLite with their exact byte lengths and puts each prepared statement
// under an owner as soon as it exists. ColumnValue reads a row by trying the integer column
// through ColumnInt first and the text column beside it second. Run takes a statement through all
// its rows and reports an Outcome, and the last helpers make keys fit for a log line.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would take for NULL: bind an empty text.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the caller's text must stay
  // alive until the bindings are cleared.
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (bytes == nullptr) return {};
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size.
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

namespace {

std::optional<int> ColumnInt(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // A stored 3000000000 counts as unreadable here instead of being cut down to some other int.
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;
      return static_cast<int>(value);
    }
    case SQLITE_TEXT: {
      // The store's own column turns such a text into an integer as it is written; a column
      // declared otherwise keeps it as the text.
      const std::string text = ColumnText(statement, column);
      int value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The whole text must be the number: "12" gives 12, but "12a" stops before its end and is
      // refused.
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return value;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KeyValueStore::Value> ColumnValue(sqlite3_stmt* statement, int intColumn) {
  if (const std::optional<int> number = ColumnInt(statement, intColumn)) return *number;
  if (sqlite3_column_type(statement, intColumn + 1) == SQLITE_TEXT) return ColumnText(statement, intColumn + 1);
  return std::nullopt;
}

Statement Prepare(sqlite3* database, const char* sql, int* code) {
  sqlite3_stmt* raw = nullptr;
  *code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return Statement(raw);
}

Outcome Run(sqlite3* database, const char* sql, std::string* firstRow) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code == SQLITE_OK) {
    bool first = true;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
      // Without a row, the caller's string keeps what it held.
      if (first && firstRow != nullptr) *firstRow = ColumnText(raw, 0);
      first = false;
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code == SQLITE_OK) return {};
  // The message is copied into the Outcome before the statement is finalized on leaving the
  // function.
  return {code, sqlite3_errmsg(database)};
}

std::string OneLine(std::string_view text) {
  std::string shown(text);
  for (char& byte : shown) {
    // The cast keeps UTF-8 bytes from 0x80 up out of this test where char is signed and they would
    // be negative.
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = '?';
  }
  return shown;
}

std::string Quoted(std::string_view key) { return "\"" + OneLine(key) + "\""; }

std::string ListOfKeys(const std::vector<std::string>& keys) {
  constexpr std::size_t kNamed = 8;
  std::string list;
  for (std::size_t index = 0; index < keys.size() && index < kNamed; ++index) {
    list += (index > 0 ? ", " : "") + Quoted(keys[index]);
  }
  // Ten keys give the first eight by name, then "and 2 more".
  if (keys.size() > kNamed) list += " and " + std::to_string(keys.size() - kNamed) + " more";
  return list;
}

}  // namespace engine::sqlite
