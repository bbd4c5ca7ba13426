// Save latency as the player feels it: how long one SetInt on the SQLite store blocks the game,
// per durability setting, and one write group of three SetInts (one game event: a draw's payment,
// count and unlock), reported as the median and 99th percentile of single samples.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"

namespace {

using engine::SqliteStore;

// The writes to measure in one run; set as the benchmark's iteration count.
constexpr int kWrites = 5000;

// The microseconds at `fraction` (0 … 1) of the sorted samples.
double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

// A fresh folder in the temporary folder (set TMPDIR to measure another disk), removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "flipcase-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the game's busiest keys in turn into a fresh store, timing each sample on its own: one
// write, or a group of `groupSize`.
void SqliteSetInt(benchmark::State& state, SqliteStore::Sync sync, int groupSize) {
  const BenchFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    const auto store = SqliteStore::Open(folder.path() / "progress.db", sync);
    if (dynamic_cast<SqliteStore*>(store.get()) == nullptr) {
      state.SkipWithError("the store fell back to memory");
    } else {
      const std::array<std::string, 3> keys{"coin_num", "level_num", "type_new_12"};
      std::vector<double> microseconds;
      microseconds.reserve(kWrites);
      int value = 0;
      for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (groupSize == 1) {
          store->SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
        } else {
          const engine::KeyValueStore::WriteGroup group(*store);
          for (int write = 0; write < groupSize; ++write) {
            store->SetInt(keys[static_cast<std::size_t>(write) % keys.size()], value);
          }
        }
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = end - begin;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
        ++value;
      }
      state.counters["median_us"] = Percentile(microseconds, 0.5);
      state.counters["p99_us"] = Percentile(microseconds, 0.99);
      state.counters["max_us"] = Percentile(microseconds, 1.0);
    }
  }
}

// The store's start-up: opening a progress file of 100 saved values (checking it, taking the
// session's lock, reading its rows) and closing it again with nothing written.
void SqliteOpen(benchmark::State& state) {
  const BenchFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path file = folder.path() / "progress.db";
  {
    const auto store = SqliteStore::Open(file);
    for (int index = 0; index < 100; ++index) store->SetInt("type_new_" + std::to_string(index), index);
  }
  for (auto _ : state) {
    const auto store = SqliteStore::Open(file);
    if (dynamic_cast<SqliteStore*>(store.get()) == nullptr) state.SkipWithError("the store fell back to memory");
  }
}

BENCHMARK_CAPTURE(SqliteSetInt, SyncNormal, SqliteStore::Sync::Normal, 1)
    ->Iterations(kWrites)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteSetInt, SyncFull, SqliteStore::Sync::Full, 1)
    ->Iterations(kWrites)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteSetInt, GroupOfThreeSyncNormal, SqliteStore::Sync::Normal, 3)
    ->Iterations(kWrites)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
