// The key-value store of the web build: the browser's localStorage, which is synchronous, so a
// write is durable when the call returns, as the store promises.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/store/MemoryStore.h"

namespace engine {

// Every value lives under its key with the prefix "flipcase." as a JSON text (a number for an
// integer, a string for a text); the store reads them all once when it opens and answers reads
// from memory. A write group is first written whole under a journal key, then applied and the
// journal removed, so a page closed in the middle leaves all of the group or none: a journal
// found when the store opens is applied then.
//
// A browser that has no storage, refuses it (private mode) or is full is said once in the log, and
// the game goes on in memory from what was read. A value that cannot be read is moved aside under
// "flipcase-corrupt." and its key, said in the log, and the game goes on without it, as the
// desktop does with a damaged file.
class BrowserStore final : public KeyValueStore {
 public:
  static std::unique_ptr<BrowserStore> Open();

  int GetInt(std::string_view key, int defaultValue) const override { return values_.GetInt(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return values_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  ValueMap Entries() const override { return values_.Entries(); }

  // Whether writes still reach the browser's storage (false after it failed once).
  bool saving() const { return saving_; }

 private:
  BrowserStore() = default;
  void BeginWriteGroup() override { ++groupDepth_; }
  void EndWriteGroup() override;
  // Writes one encoded value through, or keeps it for the group's end.
  void Write(std::string_view key, std::string encoded);
  void Flush();
  void StopSaving(const std::string& reason);

  MemoryStore values_;
  bool saving_ = true;
  int groupDepth_ = 0;
  std::map<std::string, std::string, std::less<>> pending_;  // the open group's writes, encoded, by key
};

}  // namespace engine
