// The page's storage as the browser store uses it: texts under text keys, each write of one item
// atomic and durable when it returns, as the browser's localStorage is (LocalStorage.h).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class PageStorage {
 public:
  using Items = std::map<std::string, std::string>;

  // Every item, or why the storage cannot be reached.
  struct Reading {
    Items items;
    std::optional<std::string> failure;
  };

  virtual ~PageStorage() = default;

  // Every item whose key begins with "flipcase" (the store's own keys).
  virtual Reading ReadAll() = 0;
  // Sets one item; why not, when the storage refuses (full, or gone).
  virtual std::optional<std::string> Set(const std::string& key, const std::string& value) = 0;
  // Removes one item; why not, when the storage refuses.
  virtual std::optional<std::string> Remove(const std::string& key) = 0;
};

}  // namespace engine
