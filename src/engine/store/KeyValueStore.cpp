// What every key-value store shares: reading a held value as the kind asked for.
#include "engine/store/KeyValueStore.h"

namespace engine {

int KeyValueStore::IntOr(const Value* value, int defaultValue) {
  const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

std::string KeyValueStore::TextOr(const Value* value, std::string_view defaultValue) {
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string(defaultValue);
}

}  // namespace engine
