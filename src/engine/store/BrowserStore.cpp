#include "engine/store/BrowserStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kPrefix = "flipcase.";
constexpr std::string_view kCorruptPrefix = "flipcase-corrupt.";
constexpr const char* kJournalKey = "flipcase-journal";

// Every item of the page's storage whose key begins with "flipcase", as {"entries": {key: text}},
// or {"error": reason} when the storage cannot be reached (none under Node, refused in private
// mode).
// clang-format off
EM_JS(char*, BrowserStorageRead, (), {
  let answer;
  try {
    const storage = globalThis.localStorage;
    if (!storage) throw new Error("this browser has no localStorage");
    const entries = {};
    for (let index = 0; index < storage.length; ++index) {
      const key = storage.key(index);
      if (key.startsWith("flipcase")) entries[key] = storage.getItem(key);
    }
    answer = JSON.stringify({entries});
  } catch (error) {
    answer = JSON.stringify({error: String(error)});
  }
  return allocateUTF8(answer);
});
// clang-format on

// Sets (value given) or removes (value null) one item; null when done, else the reason.
// clang-format off
EM_JS(char*, BrowserStorageWrite, (const char* key, const char* value), {
  try {
    if (value) {
      globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    } else {
      globalThis.localStorage.removeItem(UTF8ToString(key));
    }
    return 0;
  } catch (error) {
    return allocateUTF8(String(error));
  }
});
// clang-format on

// The text JavaScript handed over, freed.
std::string Take(char* text) {
  if (text == nullptr) return {};
  std::string owned(text);
  std::free(text);
  return owned;
}

// Writes one item; the reason when the storage refuses.
std::string WriteItem(const std::string& key, const std::string* value) {
  return Take(BrowserStorageWrite(key.c_str(), value != nullptr ? value->c_str() : nullptr));
}

std::string Encode(int value) { return std::to_string(value); }
std::string Encode(std::string_view value) {
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The value an item's text holds, if it is one the store wrote.
std::optional<KeyValueStore::Value> Decode(const std::string& text) {
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
      value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<BrowserStore> BrowserStore::Open() {
  std::unique_ptr<BrowserStore> store(new BrowserStore());
  const nlohmann::json read = nlohmann::json::parse(Take(BrowserStorageRead()), nullptr, false);
  if (!read.is_object() || !read.contains("entries") || !read["entries"].is_object()) {
    store->StopSaving(read.is_object() && read.contains("error") ? read["error"].get<std::string>()
                                                                 : "it cannot be read");
    return store;
  }
  std::map<std::string, std::string> items = read["entries"].get<std::map<std::string, std::string>>();
  // A group cut short after its journal was written is finished first.
  if (const auto journal = items.find(kJournalKey); journal != items.end()) {
    nlohmann::json writes = nlohmann::json::parse(journal->second, nullptr, false);
    if (!writes.is_object()) writes = nlohmann::json::object();
    items.erase(journal);
    std::string problem;
    for (const auto& write : writes.items()) {
      if (!write.value().is_string() || !problem.empty()) continue;
      std::string& item = items[std::string(kPrefix) + write.key()];
      item = write.value().get<std::string>();
      problem = WriteItem(std::string(kPrefix) + write.key(), &item);
    }
    if (problem.empty()) problem = WriteItem(kJournalKey, nullptr);
    if (!problem.empty()) store->StopSaving(problem);
    Log::Info("progress: finished saving a group of " + std::to_string(writes.size()) + " values cut short");
  }
  for (const auto& [item, text] : items) {
    if (!item.starts_with(kPrefix)) continue;
    const std::string key = item.substr(kPrefix.size());
    if (const std::optional<Value> value = Decode(text)) {
      if (const int* number = std::get_if<int>(&*value)) {
        store->values_.SetInt(key, *number);
      } else {
        store->values_.SetString(key, std::get<std::string>(*value));
      }
      continue;
    }
    // Kept aside for whoever wants to look, and left out of the game's progress.
    WriteItem(std::string(kCorruptPrefix) + key, &text);
    WriteItem(item, nullptr);
    Log::Warning("progress: the saved value of \"" + key + "\" cannot be read; it is kept as \"" +
                 std::string(kCorruptPrefix) + key + "\" and the game goes on without it");
  }
  return store;
}

void BrowserStore::SetInt(std::string_view key, int value) {
  values_.SetInt(key, value);
  Write(key, Encode(value));
}

void BrowserStore::SetString(std::string_view key, std::string_view value) {
  values_.SetString(key, value);
  Write(key, Encode(value));
}

void BrowserStore::Write(std::string_view key, std::string encoded) {
  if (!saving_) return;
  if (groupDepth_ > 0) {
    pending_.insert_or_assign(std::string(key), std::move(encoded));
    return;
  }
  if (const std::string problem = WriteItem(std::string(kPrefix) + std::string(key), &encoded); !problem.empty()) {
    StopSaving(problem);
  }
}

void BrowserStore::EndWriteGroup() {
  if (--groupDepth_ == 0) Flush();
}

void BrowserStore::Flush() {
  std::map<std::string, std::string, std::less<>> writes;
  writes.swap(pending_);
  if (!saving_ || writes.empty()) return;
  // One write holds the whole group first: from then on it is saved, whatever happens next.
  const std::string journal = nlohmann::json(writes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string problem = WriteItem(kJournalKey, &journal);
  for (auto write = writes.begin(); problem.empty() && write != writes.end(); ++write) {
    problem = WriteItem(std::string(kPrefix) + write->first, &write->second);
  }
  if (problem.empty()) problem = WriteItem(kJournalKey, nullptr);
  if (!problem.empty()) StopSaving(problem);
}

void BrowserStore::StopSaving(const std::string& reason) {
  saving_ = false;
  Log::Warning("progress: the browser's storage cannot be used (" + reason +
               "); progress is kept only until the page is closed");
}

}  // namespace engine
