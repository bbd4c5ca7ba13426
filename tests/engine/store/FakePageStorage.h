// A page's storage for the browser store's tests: the browser's items in memory, a quota that
// refuses a write as localStorage does when it is full, and a ledger of what the storage held just
// before each write, which is what closing the page at that moment leaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/store/PageStorage.h"

namespace engine::testing_support {

// What the browser keeps for the page across its loads; it outlives every store opened on it.
struct Browser {
  PageStorage::Items items = {};
  // The most characters the keys and texts of all items may take together; none: no limit.
  std::optional<std::size_t> quota = {};
  bool refusesStorage = false;  // reading fails, as in a private window that forbids storage
  std::vector<PageStorage::Items> beforeEachWrite = {};

  // Full from now on: no item may grow, none be added.
  void Fill() { quota = Size(items); }
  static std::size_t Size(const PageStorage::Items& items) {
    std::size_t size = 0;
    for (const auto& [key, text] : items) size += key.size() + text.size();
    return size;
  }
};

class FakePageStorage final : public PageStorage {
 public:
  explicit FakePageStorage(Browser& browser) : browser_(browser) {}

  Reading ReadAll() override {
    if (browser_.refusesStorage) return {{}, "SecurityError: the operation is insecure"};
    Items items;
    for (const auto& [key, text] : browser_.items) {
      if (key.starts_with("flipcase")) items.emplace(key, text);
    }
    return {items, std::nullopt};
  }
  std::optional<std::string> Set(const std::string& key, const std::string& value) override {
    browser_.beforeEachWrite.push_back(browser_.items);
    Items next = browser_.items;
    next.insert_or_assign(key, value);
    if (browser_.quota && Browser::Size(next) > *browser_.quota) {
      return "QuotaExceededError: setting the value of '" + key + "' exceeded the quota";
    }
    browser_.items = std::move(next);
    return std::nullopt;
  }
  std::optional<std::string> Remove(const std::string& key) override {
    browser_.beforeEachWrite.push_back(browser_.items);
    browser_.items.erase(key);
    return std::nullopt;
  }

 private:
  Browser& browser_;
};

}  // namespace engine::testing_support
