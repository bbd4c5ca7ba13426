// Looking at an SQLite file before the store uses it: whether SQLite finds it sound, and every
// value in it that can be read. Internal to the store library.
#pragma once

#include <string>

#include "platform/store/SqliteCalls.h"

namespace platform::sqlite {

enum class FileState {
  Sound,       // ready to use
  Damaged,     // SQLite finds it corrupt, or it is not a database at all
  Busy,        // another program holds it locked
  Unreadable,  // it cannot be read now, for a reason that says nothing of what it holds
};

struct Inspection {
  FileState state = FileState::Sound;
  std::string why;  // for the log, when the state is not Sound
};

// Checks the database SQLite has open. Writes nothing.
Inspection Inspect(sqlite3* database);
// The state a failed call's result `code` tells of.
FileState StateOfFailure(int code);
// What a call that failed with `code` while the store tried to `doing` ("be checked") says of the
// file, as "is damaged (message)" or "cannot be checked (message)".
Inspection Failure(int code, std::string_view doing, std::string_view message);

// Every value that could be read from a table.
struct SavedValues {
  KeyValueStore::ValueMap values;
  std::string failure;  // SQLite's message when the reading stopped before the last row
};

// Reads the rows of `selectEveryRow` (kSelectEveryRow, prepared) up to the first error; a row
// whose value cannot be read is left out.
SavedValues ReadRows(sqlite3_stmt* selectEveryRow);
// The same on a statement of its own, for a file read once.
SavedValues ReadSavedValues(sqlite3* database);

}  // namespace platform::sqlite
