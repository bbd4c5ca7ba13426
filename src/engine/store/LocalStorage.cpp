// The browser's localStorage, through JavaScript.
#include "engine/store/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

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

// The text JavaScript handed over, freed; nothing for null.
std::optional<std::string> Take(char* text) {
  if (text == nullptr) return std::nullopt;
  std::string owned(text);
  std::free(text);
  return owned;
}

class LocalStorage final : public PageStorage {
 public:
  Reading ReadAll() override {
    const nlohmann::json read = nlohmann::json::parse(Take(BrowserStorageRead()).value_or(""), nullptr, false);
    if (read.is_object() && read.contains("entries") && read["entries"].is_object()) {
      return {read["entries"].get<Items>(), std::nullopt};
    }
    if (read.is_object() && read.contains("error") && read["error"].is_string()) {
      return {{}, read["error"].get<std::string>()};
    }
    return {{}, "its items cannot be read"};
  }
  std::optional<std::string> Set(const std::string& key, const std::string& value) override {
    return Take(BrowserStorageWrite(key.c_str(), value.c_str()));
  }
  std::optional<std::string> Remove(const std::string& key) override {
    return Take(BrowserStorageWrite(key.c_str(), nullptr));
  }
};

}  // namespace

std::unique_ptr<PageStorage> OpenLocalStorage() { return std::make_unique<LocalStorage>(); }

}  // namespace engine
