// The key-value store kept in memory only: what tests use, and the fallback when no file can be saved.
#pragma once

#include "engine/store/KeyValueStore.h"

namespace engine {

// Holds every value in a map for the life of the object; nothing outlives it. A write group has
// nothing to make durable, so its writes are simply there, as every write is.
class MemoryStore final : public KeyValueStore {
 public:
  MemoryStore() = default;
  // Starts with `values`: what a progress file held, when the session cannot write to it.
  explicit MemoryStore(ValueMap values);

  int GetInt(std::string_view key, int defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  bool HasKey(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  ValueMap Entries() const override;

 private:
  void BeginWriteGroup() override {}
  void EndWriteGroup() override {}
  const Value* Find(std::string_view key) const;

  ValueMap values_;
};

}  // namespace engine
