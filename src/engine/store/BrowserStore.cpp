// The web build's key-value store on the page's storage: values as JSON texts, write groups through
// a journal of their old and new texts, and what opening does with a journal cut short or a value
// that cannot be read.
#include "engine/store/BrowserStore.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr std::string_view kPrefix = "flipcase.";
constexpr std::string_view kCorruptPrefix = "flipcase-corrupt.";
constexpr const char* kJournalKey = "flipcase-journal";
constexpr const char* kJournalAsideKey = "flipcase-corrupt-journal";

std::string Item(std::string_view key) { return std::string(kPrefix) + std::string(key); }

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Encode(const KeyValueStore::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  return Dump(json(std::get<std::string>(value)));
}

// The value an item's text holds, if it is one the store wrote.
std::optional<KeyValueStore::Value> Decode(const std::string& text) {
  const json value = json::parse(text, nullptr, false);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
      value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

// What one side of a journal makes of each key: the encoded text it holds (none: absent).
using Changes = std::map<std::string, std::optional<std::string>>;

// The changes a side of a journal holds, when every one of them is a value the store can read;
// `absentAllowed` for the old side, where null stands for a key that held nothing.
std::optional<Changes> ReadChanges(const json& side, bool absentAllowed) {
  if (!side.is_object()) return std::nullopt;
  Changes changes;
  for (const auto& [key, text] : side.items()) {
    if (text.is_null() && absentAllowed) {
      changes.emplace(key, std::nullopt);
    } else if (text.is_string() && Decode(text.get<std::string>())) {
      changes.emplace(key, text.get<std::string>());
    } else {
      return std::nullopt;
    }
  }
  return changes;
}

// A journal as it could be read: the group's writes, and what its keys held before it.
struct Journal {
  std::optional<Changes> after;
  std::optional<Changes> before;
};

Journal ReadJournal(const std::string& text) {
  const json journal = json::parse(text, nullptr, false);
  if (!journal.is_object()) return {};
  // {"new": {key: text}, "old": {key: text or null}}; a journal written before the old texts were
  // kept is the new side alone.
  if (!journal.contains("new") || !journal["new"].is_object()) return {ReadChanges(journal, false), std::nullopt};
  Journal read{ReadChanges(journal["new"], false), ReadChanges(journal.value("old", json()), true)};
  // Rolling back must cover the keys the group wrote, and those alone.
  if (read.before && read.before->size() != journal["new"].size()) read.before.reset();
  for (const auto& write : journal["new"].items()) {
    if (read.before && !read.before->contains(write.key())) read.before.reset();
  }
  return read;
}

}  // namespace

std::unique_ptr<BrowserStore> BrowserStore::Open(std::unique_ptr<PageStorage> storage) {
  std::unique_ptr<BrowserStore> store(new BrowserStore(std::move(storage)));
  PageStorage::Reading read = store->storage_->ReadAll();
  if (read.failure) {
    store->StopSaving(*read.failure);
    return store;
  }
  store->EndJournal(read.items);
  for (const auto& [item, text] : read.items) {
    if (!item.starts_with(kPrefix)) continue;
    const std::string key = item.substr(kPrefix.size());
    if (std::optional<Value> value = Decode(text)) {
      store->values_.emplace(key, std::move(*value));
      continue;
    }
    // Kept aside for whoever wants to look, and left out of the game's progress.
    Log::Warning("progress: the saved value of \"" + key + "\" cannot be read; " +
                 store->MoveAside(item, std::string(kCorruptPrefix) + key, text) + ", and the game goes on without it");
  }
  return store;
}

void BrowserStore::EndJournal(PageStorage::Items& items) {
  const auto found = items.find(kJournalKey);
  if (found == items.end()) return;
  const std::string text = found->second;
  items.erase(found);
  const Journal journal = ReadJournal(text);
  // Finished when what it writes can be read, else rolled back to what its keys held.
  const Changes* changes = journal.after ? &*journal.after : journal.before ? &*journal.before : nullptr;
  if (changes == nullptr) {
    Log::Warning(
        "progress: the journal of a group of writes cut short cannot be read, so none of it is applied and the "
        "values it would have changed stay as the storage holds them; " +
        MoveAside(kJournalKey, kJournalAsideKey, text));
    return;
  }
  // The game holds the whole group, or none of it, whatever the storage takes.
  for (const auto& [key, value] : *changes) {
    if (value) {
      items.insert_or_assign(Item(key), *value);
    } else {
      items.erase(Item(key));
    }
  }
  std::optional<std::string> problem;
  for (auto change = changes->begin(); !problem && change != changes->end(); ++change) {
    problem = change->second ? storage_->Set(Item(change->first), *change->second) : storage_->Remove(Item(change->first));
  }
  if (!problem) problem = storage_->Remove(kJournalKey);
  const std::string group = "a group of " + std::to_string(changes->size()) + " values cut short";
  const std::string done = journal.after ? "finished saving " + group
                                         : "rolled back " + group + " (what it saves cannot be read) to what they held";
  if (problem) {
    Log::Warning("progress: " + done + " for this session only: the browser's storage did not take it (" + *problem +
                 "), and its journal is kept to do so again at the next start");
    StopSaving(*problem);
  } else if (journal.after) {
    Log::Info("progress: " + done);
  } else {
    Log::Warning("progress: " + done);
  }
}

std::string BrowserStore::MoveAside(const std::string& item, const std::string& aside, const std::string& text) {
  if (!saving_) return "it is left as it is (the browser's storage cannot be used)";
  if (const std::optional<std::string> problem = storage_->Set(aside, text)) {
    return "it cannot be kept as \"" + aside + "\" (" + *problem + "), so it is left as it is";
  }
  if (const std::optional<std::string> problem = storage_->Remove(item)) {
    return "it is kept as \"" + aside + "\", and is also still there (" + *problem + ")";
  }
  return "it is kept as \"" + aside + "\"";
}

const KeyValueStore::Value* BrowserStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

void BrowserStore::Save(std::string_view key, Value value) {
  std::string encoded = Encode(value);
  if (saving_ && groupDepth_ > 0) {
    const auto [write, first] = group_.try_emplace(std::string(key));
    if (first) {
      if (const Value* held = Find(key)) write->second.before = Encode(*held);
    }
    write->second.after = encoded;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  if (saving_ && groupDepth_ == 0) {
    if (const std::optional<std::string> problem = storage_->Set(Item(key), encoded)) StopSaving(*problem);
  }
}

void BrowserStore::EndWriteGroup() {
  if (--groupDepth_ == 0) SaveGroup();
}

void BrowserStore::SaveGroup() {
  std::map<std::string, GroupWrite, std::less<>> writes;
  writes.swap(group_);
  if (!saving_ || writes.empty()) return;
  // One write holds the whole group first: from then on it is saved, whatever happens next.
  json after = json::object();
  json before = json::object();
  for (const auto& [key, write] : writes) {
    after[key] = write.after;
    before[key] = write.before ? json(*write.before) : json(nullptr);
  }
  std::optional<std::string> problem = storage_->Set(kJournalKey, Dump(json{{"new", after}, {"old", before}}));
  for (auto write = writes.begin(); !problem && write != writes.end(); ++write) {
    problem = storage_->Set(Item(write->first), write->second.after);
  }
  if (!problem) problem = storage_->Remove(kJournalKey);
  if (problem) StopSaving(*problem);
}

void BrowserStore::StopSaving(const std::string& reason) {
  saving_ = false;
  Log::Warning("progress: the browser's storage cannot be used (" + reason +
               "); progress is kept only until the page is closed");
}

}  // namespace engine
