// The in-memory key-value store.
#include "platform/store/MemoryStore.h"

namespace platform {

// A key that holds a text yields the default too, although HasKey is true for it.
int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

// Returns a copy, so the result stays valid after later writes.
std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Replaces the whole variant: setting 5 over a text "a" leaves only the integer, and GetString
// then gives its default.
void MemoryStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

// A copy of the map: later writes do not show in it.
std::map<std::string, KeyValueStore::Value, std::less<>> MemoryStore::Entries() const { return values_; }

}  // namespace platform
