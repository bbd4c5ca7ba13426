// The SQLite store's connection: the database and the statements every call uses, prepared once.
// Internal to the store library.
#pragma once

#include "platform/store/SqliteCalls.h"
#include "platform/store/SqliteStore.h"

namespace platform {

// How long a statement waits for a lock held by another program (another copy of the game, a
// backup tool) before it gives up: short enough that the game never visibly hangs.
inline constexpr int kBusyTimeoutMilliseconds = 200;

struct SqliteStore::Connection {
  sqlite::Database database;
  // The statements every call uses, declared after the database so they are finalized first.
  sqlite::Statement get;
  sqlite::Statement has;
  sqlite::Statement setInt;
  sqlite::Statement setString;
  sqlite::Statement entries;
  // Why the file is unusable (empty when it is sound), with SQLite's result code.
  std::string failure;
  int failureCode = SQLITE_OK;

  void Fail(std::string what, const sqlite::Outcome& outcome) {
    failure = std::move(what) + " (" + outcome.message + ")";
    failureCode = outcome.code;
  }
};

}  // namespace platform
