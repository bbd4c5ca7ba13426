// The key-value store of the web build: the page's storage (the browser's localStorage), which is
// synchronous, so a write is durable when the call returns, as the store promises.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/PageStorage.h"

namespace engine {

// Every value lives under its key with the prefix "flipcase." as a JSON text (a number for an
// integer, a string for a text); the store reads them all once when it opens and answers reads
// from memory. A write group is first written whole under a journal key, each key with the text it
// is to hold and the one it held, then applied and the journal removed. A journal found when the
// store opens is finished then, or, when what it would write cannot be read, rolled back to what
// it held before: a page closed in the middle of a group leaves all of it or none, in the storage
// and in the game's memory alike.
//
// A storage that cannot be reached, refuses a write (private mode) or is full is said once in the
// log, and the game goes on in memory from what was read; nothing more is written. A value that
// cannot be read is moved aside under "flipcase-corrupt." and its key, said in the log, and the
// game goes on without it, as the desktop does with a damaged file.
class BrowserStore final : public KeyValueStore {
 public:
  // Opens the store on `storage`: the page's localStorage in the web build (LocalStorage.h).
  static std::unique_ptr<BrowserStore> Open(std::unique_ptr<PageStorage> storage);

  int GetInt(std::string_view key, int defaultValue) const override { return IntOr(Find(key), defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return TextOr(Find(key), defaultValue);
  }
  bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
  void SetInt(std::string_view key, int value) override { Save(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Save(key, std::string(value)); }
  ValueMap Entries() const override { return values_; }

  // Whether writes still reach the page's storage (false after it failed once).
  bool saving() const { return saving_; }

 private:
  // A key a group changes: the encoded text it is to hold, and the one it held (none: absent).
  struct GroupWrite {
    std::string after;
    std::optional<std::string> before;
  };

  explicit BrowserStore(std::unique_ptr<PageStorage> storage) : storage_(std::move(storage)) {}
  void BeginWriteGroup() override { ++groupDepth_; }
  void EndWriteGroup() override;
  const Value* Find(std::string_view key) const;
  // Holds the value in memory, and writes it through, or keeps it for the group's end.
  void Save(std::string_view key, Value value);
  void SaveGroup();
  // What opening does with a journal of a group cut short, found among `items`: finishes it or
  // rolls it back, in `items` (what the game will hold) and in the storage.
  void EndJournal(PageStorage::Items& items);
  // Copies `text`, the item `item` that cannot be read, to the item `aside` and removes `item`;
  // what was done, as a log line says it ("it is kept as ...").
  std::string MoveAside(const std::string& item, const std::string& aside, const std::string& text);
  void StopSaving(const std::string& reason);

  std::unique_ptr<PageStorage> storage_;
  ValueMap values_;
  bool saving_ = true;
  int groupDepth_ = 0;
  std::map<std::string, GroupWrite, std::less<>> group_;  // the open group's writes, by key
};

}  // namespace engine
