// The persistent key-value store that holds the player's progress: integers and texts under text
// keys, with a default per read. Every write is durable when the call returns, so progress
// survives the program being killed at any moment; writes made inside a WriteGroup become durable
// together when the outermost group ends. Keys and texts are any UTF-8 (or bytes).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;
  using ValueMap = std::map<std::string, Value, std::less<>>;

  // Groups the writes made during its life so that they reach the disk together or not at all: a
  // program killed inside the group leaves none of them, one killed after it leaves all of them.
  // Reads inside the group see its writes at once. Groups nest; the outermost one saves. The store
  // must outlive the group.
  //
  //   {
  //     KeyValueStore::WriteGroup group(store);
  //     store.SetInt("coin_num", coins - price);
  //     store.SetInt("draw_times", draws + 1);
  //   }  // both are saved here, in one transaction
  class WriteGroup {
   public:
    explicit WriteGroup(KeyValueStore& store) : store_(store) { store_.BeginWriteGroup(); }
    ~WriteGroup() { store_.EndWriteGroup(); }
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

   private:
    KeyValueStore& store_;
  };

  virtual ~KeyValueStore() = default;

  // The integer under `key`; `defaultValue` when the key is absent or holds a text.
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  // The text under `key`; `defaultValue` when the key is absent or holds an integer.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  // Whether `key` holds a value (a stored value that cannot be read counts as absent).
  virtual bool HasKey(std::string_view key) const = 0;

  // Store a value, replacing whatever the key held (of either kind).
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // Every key with its value, for dumps and tests.
  virtual ValueMap Entries() const = 0;

 protected:
  // The integer `value` holds, else `defaultValue` (also when there is no value).
  static int IntOr(const Value* value, int defaultValue);
  // The text `value` holds, else `defaultValue` (also when there is no value).
  static std::string TextOr(const Value* value, std::string_view defaultValue);

 private:
  // A WriteGroup's start and end; every store keeps its promise about groups.
  virtual void BeginWriteGroup() = 0;
  virtual void EndWriteGroup() = 0;
};

}  // namespace engine
