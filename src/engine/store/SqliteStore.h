// The key-value store of saved progress on the desktop: one SQLite file, written through at every
// change.
//
// The store owns its database connection, its prepared statements and the session's lock on the
// file for its whole life. Open() never fails and never moves aside a file it can read:
// - a file another session of the game holds, or one this session cannot write (read-only, in a
//   read-only folder, or beside a journal that is not a file), is read once and the game plays on
//   in a MemoryStore filled with what it holds, after one log line;
// - a file SQLite finds damaged, or one whose table is not the store's, is moved aside
//   (`<file>.corrupt-<time>`, its journal with it) and replaced by a fresh file holding every value
//   that could still be read from it;
// - when no file can be made at all the game gets an empty MemoryStore.
// A write that the file cannot take (another program holds a lock, the disk is full) stays in
// memory, where reads see it, and is saved with the next write, or when the store closes.
// Failures are reported in the platform log, never thrown. Use a store from one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/store/FileLock.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  // How far a write is durable when SetInt / SetString returns (SQLite's `synchronous` setting).
  enum class Sync {
    Normal,  // survives the program being killed; the last writes may be lost on power loss
    Full,    // survives power loss too, at the cost of a flush to the disk on every write
  };
  // The game uses Normal. In WAL mode it already keeps every write that has returned through the
  // program being killed, which is what this store promises; a power cut can roll back the last
  // few seconds of progress but never damages the file. Full adds a flush to the disk inside every
  // write, on the main loop: bench/StoreWriteBench.cpp measures it at about eight times the cost
  // of Normal, and on slow flash a flush alone can take longer than a frame.
  static constexpr Sync kDefaultSync = Sync::Normal;

  // Opens the store in `file` (made, with its missing folders, when absent). Returns a
  // MemoryStore, after a log line, when progress cannot be kept in the file this session.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file, Sync sync = kDefaultSync);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(std::string_view key, int defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  bool HasKey(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  ValueMap Entries() const override;

 private:
  struct Connection;  // the database and its prepared statements, defined in SqliteConnection.h

  SqliteStore(std::filesystem::path file, FileLock lock, std::unique_ptr<Connection> connection);
  // Opens `file` for writing and checks it; the connection says what the check found, and is ready
  // for the store only when the file is sound.
  static std::unique_ptr<Connection> Connect(const std::filesystem::path& file, Sync sync);

  void BeginWriteGroup() override;
  void EndWriteGroup() override;

  // The value `key` holds: a write not yet in the file, else the file's.
  std::optional<Value> Find(std::string_view key) const;
  // Writes through at once, or keeps the write in memory (inside a group, or while saving fails).
  void Save(std::string_view key, Value value);
  // Writes one row; false when the file did not take it.
  bool WriteRow(std::string_view key, const Value& value);
  // Writes every unsaved value in one transaction; the failure, when the file took none of them.
  std::optional<std::string> SaveUnsaved();
  // After a failed save: the values stay in memory for the next try, said once in the log.
  void KeepUnsaved(const std::string& failure);

  std::filesystem::path file_;
  FileLock lock_;  // declared before the connection, so the file is closed before it is released
  std::unique_ptr<Connection> connection_;
  ValueMap unsaved_;  // writes not yet in the file: in an open group, or kept after a failed save
  int groupDepth_ = 0;
  bool saveFailing_ = false;  // the last save failed: its values wait in unsaved_
};

// Where the desktop game keeps its progress: $XDG_DATA_HOME/flipcase/progress.db when XDG_DATA_HOME
// is an absolute path, else ~/.local/share/flipcase/progress.db. Empty when there is no home folder.
std::filesystem::path DefaultProgressPath();

}  // namespace engine
