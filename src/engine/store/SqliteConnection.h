// The SQLite store's connection: the database and the statements every call uses, prepared once.
// Internal to the store library.
#pragma once

#include "engine/store/SqliteFileCheck.h"
#include "engine/store/SqliteStore.h"

namespace engine {

// How long a statement waits for another program's lock on the file before it fails: long enough
// for a tool's brief hold to pass. Other sessions of the game never write the file (the session
// lock keeps them in memory), so a lock met here is rare.
inline constexpr int kBusyTimeoutMilliseconds = 1000;
// The wait while earlier writes already wait in memory for a lock to go: short, so that the game
// does not stall at every change for as long as the lock is held.
inline constexpr int kRetryBusyTimeoutMilliseconds = 50;

struct SqliteStore::Connection {
  sqlite::Database database;
  // The statements every call uses, declared after the database so they are finalized first.
  sqlite::Statement get;       // ?1 key: its int_value, text_value
  sqlite::Statement set;       // ?1 key, ?2 int_value or ?3 text_value (the other left NULL)
  sqlite::Statement everyRow;  // sqlite::kSelectEveryRow
  sqlite::Statement begin;     // BEGIN IMMEDIATE: takes the write lock at once
  sqlite::Statement commit;
  sqlite::Statement rollback;
  // What the check of the file found; the statements are prepared only when it is sound.
  sqlite::Inspection found;
};

}  // namespace engine
