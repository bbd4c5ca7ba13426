// A program that ends while its progress store still holds a write the file refuses: the store is
// held by a process-wide object made before the log's first line, so it closes, and says in the
// log what it loses, after every static made later is gone. SqliteStoreTest runs it.
#include <sqlite3.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

// Another program's connection to the file, closed after the store: its write lock, taken once the
// store is open and never released, refuses the store's write and the store's last try at its
// close.
struct OtherProgram {
  ~OtherProgram() { sqlite3_close(database); }
  sqlite3* database = nullptr;
} otherProgram;

// Destroyed after everything made once the program runs, the log's own state included.
std::unique_ptr<engine::KeyValueStore> heldStore;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  heldStore = engine::SqliteStore::Open(argv[1]);
  if (sqlite3_open(argv[1], &otherProgram.database) != SQLITE_OK ||
      sqlite3_exec(otherProgram.database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return 3;
  }
  engine::Log::SetEcho(engine::Log::ToStandardError(engine::LogLevel::Info));
  heldStore->SetInt("coin_num", 120);
  return 0;
}
