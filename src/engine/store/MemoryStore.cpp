// The in-memory key-value store.
#include "engine/store/MemoryStore.h"

namespace engine {

// Answers reads and writes from one ordered map: the getters and the key test go through Find, and
// the setters replace whatever kind of value the key held.
MemoryStore::MemoryStore(ValueMap values) : values_(std::move(values)) {}

// The pointer leads into the map itself, so the getters copy the value out at once; null stands
// for an absent key.
const KeyValueStore::Value* MemoryStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const { return IntOr(Find(key), defaultValue); }

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return TextOr(Find(key), defaultValue);
}

bool MemoryStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

KeyValueStore::ValueMap MemoryStore::Entries() const { return values_; }

}  // namespace engine
