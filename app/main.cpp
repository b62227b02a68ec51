// carro: runs the game headless. For now it sets up the device and the preferences store;
// scenes and the command reader come with the play map.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"

namespace {

constexpr const char* kUsage =
    "usage: carro [options]\n"
    "  --prefs FILE        preferences store file (default: $XDG_DATA_HOME/carro/prefs.db,\n"
    "                      else ~/.local/share/carro/prefs.db)\n"
    "  --memory-store      keep preferences in memory only\n"
    "  --device-memory MB  the device's memory size (default 4096)\n"
    "  --language NAME     the device's system language (default English)\n"
    "  --quiet             no engine log on standard error\n"
    "  --help, --version\n";

struct Options {
  std::string prefsFile;
  bool memoryStore = false;
  int deviceMemory = 4096;
  std::string language = "English";
  bool quiet = false;
};

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 1 << 30) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "carro: %s needs a value\n%s", name, kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--version") {
      std::puts("carro 0.1.0");
      return 0;
    } else if (arg == "--prefs") {
      options.prefsFile = value("--prefs");
    } else if (arg == "--memory-store") {
      options.memoryStore = true;
    } else if (arg == "--device-memory") {
      if (!ParseInt(value("--device-memory"), options.deviceMemory)) {
        std::fprintf(stderr, "carro: --device-memory takes a whole number of megabytes\n");
        return 2;
      }
    } else if (arg == "--language") {
      options.language = value("--language");
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else {
      std::fprintf(stderr, "carro: unknown option '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }

  engine::Log::SetQuiet(options.quiet);
  engine::World world;
  world.Device().systemMemorySizeMB = options.deviceMemory;
  world.Device().systemLanguage = options.language;

  if (options.memoryStore) {
    world.SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
    std::puts("prefs=memory");
  } else {
    const std::filesystem::path file =
        options.prefsFile.empty() ? engine::SqlitePrefsStore::DefaultPath() : std::filesystem::path(options.prefsFile);
    if (file.empty()) {
      std::fputs("carro: no place for the preferences store: set HOME or XDG_DATA_HOME, or pass --prefs FILE\n", stderr);
      return 1;
    }
    std::string error;
    auto store = engine::SqlitePrefsStore::Open(file, &error);
    if (!store) {
      std::fprintf(stderr, "carro: cannot use the preferences store %s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
    std::printf("prefs=%s\n", store->Path().c_str());
    world.SetPrefs(std::move(store));
  }
  std::puts("scene=none (the play map is not built yet)");
  return 0;
}
