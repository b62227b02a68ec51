// What a preferences write and read cost on the SQLite store, against a bare SQLite upsert with the
// same table and journal settings (the floor the store's own work sits on).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"

namespace {
namespace fs = std::filesystem;

using bench::BenchFolder;

// Keys shaped like the game's own.
std::string Key(int i) { return "Carro" + std::to_string(i) + ".corCarro"; }
const std::string kOneKey = "Volume.Musica";

// Fills the store with Key(0) to Key(keys - 1), each holding its own index as value, before the
// caller's timed loop begins. A null return means the benchmark is already marked as skipped, so
// the caller only has to return.
std::unique_ptr<engine::SqlitePrefsStore> OpenWithKeys(benchmark::State& state, const BenchFolder& folder, int keys) {
  std::string error;
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(folder.File(), &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  for (int i = 0; i < keys; ++i) {
    if (!store->SetFloat(Key(i), static_cast<float>(i))) {
      state.SkipWithError("a write was refused while filling the store");
      return nullptr;
    }
  }
  return store;
}

void BM_SqliteSetFloat(benchmark::State& state) {
  // Declared before the store, so it is destroyed after it: the database is closed while its
  // folder object still exists.
  BenchFolder folder;
  std::unique_ptr<engine::SqlitePrefsStore> store = OpenWithKeys(state, folder, 0);
  if (!store) return;
  float value = 0.0f;
  for (auto _ : state) {
    // A new value on each pass, so that the write has a change to store.
    value += 0.25f;
    if (!store->SetFloat(kOneKey, value)) state.SkipWithError("a write was refused");
  }
}
BENCHMARK(BM_SqliteSetFloat);

// Upserts the same key as BM_SqliteSetFloat with the same 0.25 steps, so the difference between
// the two is the store's own cost.
void BM_BareSqliteUpsert(benchmark::State& state) {
  BenchFolder folder;
  bench::BareSqliteUpsert bare(folder.File());
  if (!bare.Ready()) state.SkipWithError(bare.Error());
  double value = 0.0;
  for (auto _ : state) {
    // SkipWithError does not leave the function, so the loop checks for itself that the database
    // opened.
    if (!bare.Ready()) break;
    value += 0.25;
    if (!bare.Upsert(kOneKey, value)) state.SkipWithError(bare.Error());
  }
}
BENCHMARK(BM_BareSqliteUpsert);

void BM_SqliteGetFloat10k(benchmark::State& state) {
  constexpr int kKeys = 10000;
  BenchFolder folder;
  std::unique_ptr<engine::SqlitePrefsStore> store = OpenWithKeys(state, folder, kKeys);
  if (!store) return;
  std::vector<std::string> keys;
  // Built ahead of the loop, so that joining strings is not timed with the reads.
  for (int i = 0; i < kKeys; ++i) keys.push_back(Key(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetFloat(keys[i]));
    // After keys[9999] the index reaches 10000 and returns to 0.
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_SqliteGetFloat10k);

// Sets that go round every stored key, so the whole table is touched.
void SetFloatAmong(benchmark::State& state, int stored) {
  BenchFolder folder;
  std::unique_ptr<engine::SqlitePrefsStore> store = OpenWithKeys(state, folder, stored);
  if (!store) return;
  std::vector<std::string> keys;
  for (int i = 0; i < stored; ++i) keys.push_back(Key(i));
  size_t i = 0;
  float value = 0.0f;
  for (auto _ : state) {
    // With 100 keys, Key(0) starts at 0, gets 0.25 on the first lap and 25.25 on the second.
    value += 0.25f;
    if (!store->SetFloat(keys[i], value)) state.SkipWithError("a write was refused");
    if (++i == keys.size()) i = 0;
  }
}

void BM_SqliteSetFloat_100keys(benchmark::State& state) { SetFloatAmong(state, 100); }
BENCHMARK(BM_SqliteSetFloat_100keys);

// Same loop as with 100 keys; only the table's size differs.
void BM_SqliteSetFloat_10000keys(benchmark::State& state) { SetFloatAmong(state, 10000); }
BENCHMARK(BM_SqliteSetFloat_10000keys);

}  // namespace
