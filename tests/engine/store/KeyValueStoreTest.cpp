// What every key-value store promises, checked on the memory store, the SQLite store and the
// browser store alike.
#include <gtest/gtest.h>

#include <climits>

#include "FakePageStorage.h"
#include "TempFolder.h"
#include "engine/store/BrowserStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Entries = KeyValueStore::ValueMap;

// The memory store; opening it again gives the same object, as memory lasts the whole session.
class MemoryBackend {
 public:
  KeyValueStore& store() { return store_; }
  void Reopen() {}

 private:
  MemoryStore store_;
};

// An SQLite store in a file of its own; opening it again reads that file afresh.
class SqliteBackend {
 public:
  SqliteBackend() { Reopen(); }
  KeyValueStore& store() { return *store_; }
  void Reopen() {
    store_.reset();
    store_ = SqliteStore::Open(folder_.path() / "progress.db");
    if (dynamic_cast<SqliteStore*>(store_.get()) == nullptr) ADD_FAILURE() << "the store fell back to memory";
  }

 private:
  testing_support::TempFolder folder_;
  std::unique_ptr<KeyValueStore> store_;
};

// A browser store on a page's storage of its own; opening it again reads that storage afresh.
class BrowserBackend {
 public:
  BrowserBackend() { Reopen(); }
  KeyValueStore& store() { return *store_; }
  void Reopen() {
    store_.reset();
    store_ = BrowserStore::Open(std::make_unique<testing_support::FakePageStorage>(browser_));
  }

 private:
  testing_support::Browser browser_;
  std::unique_ptr<KeyValueStore> store_;
};

template <typename Backend>
class KeyValueStoreTest : public testing::Test {
 protected:
  KeyValueStore& store() { return backend.store(); }
  Backend backend;
};

using Backends = testing::Types<MemoryBackend, SqliteBackend, BrowserBackend>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends);

constexpr int kIntDefault = 987;
const std::string kTextDefault = "the default";

// THEN the key reads back as `value`, and as the default when read as the other kind.
void ExpectHolds(const KeyValueStore& store, const std::string& key, const KeyValueStore::Value& value) {
  EXPECT_TRUE(store.HasKey(key));
  if (const int* number = std::get_if<int>(&value)) {
    EXPECT_EQ(store.GetInt(key, kIntDefault), *number);
    EXPECT_EQ(store.GetString(key, kTextDefault), kTextDefault);
  } else {
    EXPECT_EQ(store.GetString(key, kTextDefault), std::get<std::string>(value));
    EXPECT_EQ(store.GetInt(key, kIntDefault), kIntDefault);
  }
}

TYPED_TEST(KeyValueStoreTest, GivenAnEmptyStore_WhenAnyKeyIsRead_ThenTheDefaultComesBack) {
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as opened" : "after reopening");
    for (const std::string& key : {"coin_num"s, ""s, "type_new_12"s, "a\0b"s}) {
      EXPECT_FALSE(this->store().HasKey(key));
      EXPECT_EQ(this->store().GetInt(key, -42), -42);
      EXPECT_EQ(this->store().GetInt(key, INT_MAX), INT_MAX);
      EXPECT_EQ(this->store().GetString(key, "none"), "none");
      EXPECT_EQ(this->store().GetString(key, ""), "");
    }
    EXPECT_TRUE(this->store().Entries().empty());
    this->backend.Reopen();
  }
}

// GIVEN values of every shape the game may store WHEN they are written (and the store is opened
// again) THEN each reads back exactly, as its own kind only, and Entries lists exactly them.
TYPED_TEST(KeyValueStoreTest, GivenValuesOfEveryShape_WhenWritten_ThenEachReadsBackExactly) {
  const std::pair<std::string, KeyValueStore::Value> cases[] = {
      {"coin_num", 0},
      {"level_num", 1},
      {"type_new_12", -1},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"type", 5},
      {"type\0new"s, 6},  // differs from "type" after the NUL byte
      {"name", "Flip"s},
      {"quotes", R"(it's "quoted")"s},
      {"statement", "x'); DROP TABLE kv; --"s},
      {"semi;colon 'key'", "a;b;c"s},
      {"ключ 鍵", "héllo 世界 🧳"s},
      {"nul\0key"s, "a\0b\0"s},
      {"only nul", "\0"s},
      {"empty text", ""s},
      {"", "under the empty key"s},
      {"looks like a number", "123"s},
  };
  for (const auto& [key, value] : cases) {
    if (const int* number = std::get_if<int>(&value)) {
      this->store().SetInt(key, *number);
    } else {
      this->store().SetString(key, std::get<std::string>(value));
    }
  }
  // A view with no data at all is an empty text too, not a missing value.
  this->store().SetString("view without data", std::string_view());
  Entries expected(std::begin(cases), std::end(cases));
  expected.emplace("view without data", ""s);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
    for (const auto& [key, value] : cases) {
      SCOPED_TRACE("key \"" + key + "\"");
      ExpectHolds(this->store(), key, value);
    }
    ExpectHolds(this->store(), "view without data", ""s);
    EXPECT_EQ(this->store().Entries(), expected);
    this->backend.Reopen();
  }
}

// GIVEN a key WHEN it is written again, with the same kind or the other THEN the last write alone
// is held, and it is still the only entry after reopening.
TYPED_TEST(KeyValueStoreTest, GivenAKey_WhenWrittenAgainWithEitherKind_ThenTheLastWriteReplacesIt) {
  const KeyValueStore::Value writes[] = {5, "five"s, 6, 7, "seven"s, "eight"s, INT_MIN};
  this->store().SetInt("neighbour", 1);
  for (const KeyValueStore::Value& write : writes) {
    if (const int* number = std::get_if<int>(&write)) {
      this->store().SetInt("coin_num", *number);
    } else {
      this->store().SetString("coin_num", std::get<std::string>(write));
    }
    this->backend.Reopen();
    ExpectHolds(this->store(), "coin_num", write);
    EXPECT_EQ(this->store().Entries(), (Entries{{"coin_num", write}, {"neighbour", 1}}));
  }
}

// GIVEN writes made in a group with a group nested in it THEN reads inside the groups see each
// write at once, and after the groups (and reopening) every write holds its last value.
TYPED_TEST(KeyValueStoreTest, GivenNestedWriteGroups_ThenReadsSeeTheirWritesAtOnceAndAfterwards) {
  this->store().SetInt("coin_num", 100);
  {
    const KeyValueStore::WriteGroup outer(this->store());
    this->store().SetInt("coin_num", 70);
    ExpectHolds(this->store(), "coin_num", 70);
    {
      const KeyValueStore::WriteGroup inner(this->store());
      this->store().SetInt("draw_times", 1);
      this->store().SetString("coin_num", "now a text");
      ExpectHolds(this->store(), "draw_times", 1);
      ExpectHolds(this->store(), "coin_num", "now a text"s);
    }
    this->store().SetInt("coin_num", 60);
    EXPECT_EQ(this->store().Entries(), (Entries{{"coin_num", 60}, {"draw_times", 1}}));
  }
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "after the groups" : "after reopening");
    EXPECT_EQ(this->store().Entries(), (Entries{{"coin_num", 60}, {"draw_times", 1}}));
    this->backend.Reopen();
  }
}

}  // namespace
}  // namespace engine
