#pragma once
// What the benchmarks share: a folder of their own under the temp folder, and a world whose
// preferences live in an SQLite store there.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"

namespace bench {

// Removed, with everything in it, at the end.
class BenchFolder {
 public:
  explicit BenchFolder(const char* prefix = "carro-bench") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  bool Ok() const { return !path_.empty(); }
  std::filesystem::path File() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

// A world on an SQLite store in its own folder; `ready` is false (and the benchmark skipped)
// when the store cannot be opened. The store is closed before the folder goes.
struct SqliteWorld {
  BenchFolder folder;
  engine::World world;
  bool ready = false;

  SqliteWorld(benchmark::State& state, const char* prefix) : folder(prefix) {
    if (!folder.Ok()) {
      state.SkipWithError("no temp folder");
      return;
    }
    std::string error;
    auto store = engine::SqlitePrefsStore::Open(folder.File(), &error);
    if (!store) {
      state.SkipWithError(error.c_str());
      return;
    }
    world.SetPrefs(std::move(store));
    ready = true;
  }
  ~SqliteWorld() { world.SetPrefs(std::make_unique<engine::MemoryPrefsStore>()); }
};

// The store's table and settings by hand (WAL, synchronous=NORMAL, exclusive locking, 1 KiB pages),
// the same upsert, prepared once: the floor the store's own work sits on. Keep in step with
// sqlite_prefs_store.cpp.
class BareSqliteUpsert {
 public:
  explicit BareSqliteUpsert(const std::filesystem::path& file) {
    ready_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
             sqlite3_exec(db_,
                          "PRAGMA locking_mode=EXCLUSIVE; PRAGMA page_size=1024; PRAGMA journal_mode=WAL; "
                          "PRAGMA synchronous=NORMAL; "
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                          "value ANY NOT NULL CHECK(typeof(value) <> 'blob')) STRICT, WITHOUT ROWID",
                          nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v3(db_,
                                "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                                "excluded.value",
                                -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK;
  }
  ~BareSqliteUpsert() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  BareSqliteUpsert(const BareSqliteUpsert&) = delete;
  BareSqliteUpsert& operator=(const BareSqliteUpsert&) = delete;

  bool Ready() const { return ready_; }
  const char* Error() const { return sqlite3_errmsg(db_); }
  // One committed write; false when SQLite refused it.
  bool Upsert(const std::string& key, double value) {
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_double(upsert_, 2, value);
    const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    return done;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool ready_ = false;
};

}  // namespace bench
