// The persistent key-value store that holds the player's progress: integers and texts under text
// keys, with a default per read. Every write is durable when the call returns, so progress
// survives the program being killed at any moment. Keys and texts are any UTF-8 (or bytes).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~KeyValueStore() = default;

  // The integer under `key`; `defaultValue` when the key is absent or holds a text.
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  // The text under `key`; `defaultValue` when the key is absent or holds an integer.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  // Store a value, replacing whatever the key held (of either kind).
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // Every key with its value, for dumps and tests.
  virtual std::map<std::string, Value, std::less<>> Entries() const = 0;
};

}  // namespace platform
