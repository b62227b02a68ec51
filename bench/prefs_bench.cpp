// What a preferences write and read cost on the SQLite store, against a bare SQLite upsert with the
// same table and journal settings (the floor the store's own work sits on).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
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
  BenchFolder folder;
  std::unique_ptr<engine::SqlitePrefsStore> store = OpenWithKeys(state, folder, 0);
  if (!store) return;
  float value = 0.0f;
  for (auto _ : state) {
    value += 0.25f;
    if (!store->SetFloat(kOneKey, value)) state.SkipWithError("a write was refused");
  }
}
BENCHMARK(BM_SqliteSetFloat);

// The store's table and settings by hand (WAL, synchronous=NORMAL, exclusive locking, 1 KiB pages),
// the same upsert, prepared once: keep in step with sqlite_prefs_store.cpp.
void BM_BareSqliteUpsert(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  const bool ready =
      sqlite3_open(folder.File().c_str(), &db) == SQLITE_OK &&
      sqlite3_exec(db,
                   "PRAGMA locking_mode=EXCLUSIVE; PRAGMA page_size=1024; PRAGMA journal_mode=WAL; "
                   "PRAGMA synchronous=NORMAL; "
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                   "value ANY NOT NULL CHECK(typeof(value) <> 'blob')) STRICT, WITHOUT ROWID",
                   nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(db,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                         "excluded.value",
                         -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ready) state.SkipWithError(sqlite3_errmsg(db));
  double value = 0.0;
  for (auto _ : state) {
    if (!ready) break;
    value += 0.25;
    sqlite3_bind_text64(upsert, 1, kOneKey.data(), kOneKey.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_double(upsert, 2, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert);

void BM_SqliteGetFloat10k(benchmark::State& state) {
  constexpr int kKeys = 10000;
  BenchFolder folder;
  std::unique_ptr<engine::SqlitePrefsStore> store = OpenWithKeys(state, folder, kKeys);
  if (!store) return;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(Key(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetFloat(keys[i]));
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
    value += 0.25f;
    if (!store->SetFloat(keys[i], value)) state.SkipWithError("a write was refused");
    if (++i == keys.size()) i = 0;
  }
}

void BM_SqliteSetFloat_100keys(benchmark::State& state) { SetFloatAmong(state, 100); }
BENCHMARK(BM_SqliteSetFloat_100keys);

void BM_SqliteSetFloat_10000keys(benchmark::State& state) { SetFloatAmong(state, 10000); }
BENCHMARK(BM_SqliteSetFloat_10000keys);

}  // namespace
