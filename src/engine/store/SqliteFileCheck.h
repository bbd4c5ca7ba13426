// Looking at an SQLite file before the store uses it: whether SQLite finds it sound, whether its
// table is the store's, and every value in it that can still be read. Internal to the store library.
#pragma once

#include <string>
#include <vector>

#include "engine/store/SqliteCalls.h"

namespace engine::sqlite {

// The table the store keeps its values in, as the log names it.
inline constexpr const char* kStoreTable = "kv(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";

enum class FileState {
  Sound,       // the store's table, or no table yet: ready to use
  Foreign,     // a sound database whose table is not the store's; its values can be read
  Damaged,     // SQLite finds it corrupt, or it is not a database at all
  Busy,        // another program holds it locked
  Unreadable,  // it cannot be read now, for a reason that says nothing of what it holds
};

struct Inspection {
  FileState state = FileState::Sound;
  std::string why;  // for the log, when the state is not Sound
};

// Checks the database SQLite has open (integrity, then the table's layout). Writes nothing.
Inspection Inspect(sqlite3* database);
// The state a failed call's result `code` tells of.
FileState StateOfFailure(int code);
// What a call that failed with `code` while the store tried to `doing` ("be checked") says of the
// file, as "is damaged (message)" or "cannot be checked (message)".
Inspection Failure(int code, std::string_view doing, std::string_view message);

// Every value that could be read from a table, and the keys of the rows whose value could not.
struct SavedValues {
  KeyValueStore::ValueMap values;
  std::vector<std::string> unreadableKeys;
  std::string failure;  // SQLite's message when the reading stopped before the last row
};

// Reads the rows of `selectEveryRow` (kSelectEveryRow or kSelectEveryRowOldestFirst, prepared) up
// to the first error; a later row of a key replaces an earlier one.
SavedValues ReadRows(sqlite3_stmt* selectEveryRow);
// The same on a statement of its own, oldest first when the table has rowids, for a file that may
// not be the store's: one about to be moved aside, or read once.
SavedValues ReadSavedValues(sqlite3* database);

}  // namespace engine::sqlite
