#pragma once
// What the benchmarks share: a folder of their own under the temp folder, and a world whose
// preferences live in an SQLite store there.

#include <benchmark/benchmark.h>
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

}  // namespace bench
