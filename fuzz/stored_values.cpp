// Stored values read back by the game: a store of hostile values under the keys the game reads, then
// one of the game's scenes played on it. Half the inputs go through a real store file written behind
// the store's back (any integer, any double, any text), so the store's own read-back is tried too.
//
// Input: one byte of settings (scene, file or memory), then records until the input ends: a key (one
// the game reads, by number, or any text) and a typed value.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/save/base64.hpp"

namespace fuzz::stored_values {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 20;
constexpr std::size_t kMostRecords = 64;

// A memory store that notes every key the game asks about.
class KeyRecorder final : public engine::PrefsStore {
 public:
  explicit KeyRecorder(std::set<std::string>& keys) : keys_(keys) {}
  bool SetInt(std::string_view key, int value) override { return values_.SetInt(key, value); }
  bool SetFloat(std::string_view key, float value) override { return values_.SetFloat(key, value); }
  bool SetString(std::string_view key, std::string_view value) override { return values_.SetString(key, value); }
  int GetInt(std::string_view key, int defaultValue) const override { return Note(key).GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return Note(key).GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return Note(key).GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return Note(key).HasKey(key); }
  bool DeleteKey(std::string_view key) override { return values_.DeleteKey(key); }
  bool DeleteAll() override { return values_.DeleteAll(); }

 private:
  const engine::MemoryPrefsStore& Note(std::string_view key) const {
    keys_.emplace(key);
    return values_;
  }
  std::set<std::string>& keys_;
  engine::MemoryPrefsStore values_;
};

// Every key the game reads while each scene starts and plays a little, from an empty store.
const std::vector<std::string>& GameKeys() {
  static const std::vector<std::string> keys = [] {
    std::set<std::string> seen;
    for (std::uint8_t scene = 0; scene < 3; ++scene) {
      auto world = GameWorld(SceneFor(scene), std::make_unique<KeyRecorder>(seen));
      world->RunFrames(kFrames);
    }
    return std::vector<std::string>(seen.begin(), seen.end());
  }();
  return keys;
}

using Value = std::variant<std::int64_t, double, std::string>;

// A float-array record (type byte 0, then little-endian floats) as Base64, for the colour keys.
std::string FloatRecord(Reader& in) {
  std::vector<std::uint8_t> bytes{0};
  const int count = in.Byte() % 9;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t w = in.Word();
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
  }
  return game::Base64Encode(bytes);
}

// Values as wide as a store file can hold them; a memory store takes them as the game's types.
Value ReadValue(Reader& in) {
  switch (in.Byte() % 6) {
    case 0: return static_cast<std::int64_t>(static_cast<std::int32_t>(in.Word()));
    case 1: return static_cast<double>(std::bit_cast<float>(in.Word()));
    case 2: return in.Bytes(in.Byte() % 48);
    case 3: return FloatRecord(in);
    case 4: return std::bit_cast<double>((std::uint64_t{in.Word()} << 32) | in.Word());
    default: return static_cast<std::int64_t>((std::uint64_t{in.Word()} << 32) | in.Word());
  }
}

std::map<std::string, Value> ReadRecords(Reader& in) {
  const std::vector<std::string>& keys = GameKeys();
  std::map<std::string, Value> records;
  while (!in.Empty() && records.size() < kMostRecords) {
    const std::uint8_t pick = in.Byte();
    std::string key = pick < 224 ? keys[((std::size_t{pick} << 8) | in.Byte()) % keys.size()]
                                 : in.Bytes(in.Byte() % 32);
    records[std::move(key)] = ReadValue(in);
  }
  return records;
}

void FillMemory(engine::PrefsStore& store, const std::map<std::string, Value>& records) {
  for (const auto& [key, value] : records) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      store.SetInt(key, static_cast<int>(std::clamp<std::int64_t>(*i, INT_MIN, INT_MAX)));
    } else if (const auto* d = std::get_if<double>(&value)) {
      store.SetFloat(key, static_cast<float>(std::clamp(*d, -3.4e38, 3.4e38)));
    } else {
      store.SetString(key, std::get<std::string>(value));
    }
  }
}

// The store's folder for this run, emptied before each input (a damaged file is moved aside beside it).
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string p = (fs::temp_directory_path() / "carro-fuzz-store-XXXXXX").string();
    Check(mkdtemp(p.data()) != nullptr, "a temporary folder can be made");
    static const fs::path removeAtExit = p;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(removeAtExit, ec);
    });
    return fs::path(p);
  }();
  return folder;
}

// Writes the rows straight into a store file, as another program (or a damaged disk) could; returns
// the rows the file took (it refuses what its table does not allow, NaN among them).
std::map<std::string, Value> WriteFile(const fs::path& file, const std::map<std::string, Value>& records) {
  Check(engine::SqlitePrefsStore::Open(file, nullptr) != nullptr, "a new store file can be made");
  sqlite3* db = nullptr;
  Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "the store file opens behind the store");
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &insert, nullptr) ==
            SQLITE_OK,
        "the store file has its table");
  std::map<std::string, Value> taken;
  for (const auto& [key, value] : records) {
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(insert, 2, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      sqlite3_bind_double(insert, 2, *d);
    } else {
      const std::string& t = std::get<std::string>(value);
      sqlite3_bind_text(insert, 2, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(insert) == SQLITE_DONE) taken[key] = value;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return taken;
}

// The store reads back every row as the game's types, or, for a file it cannot take (an integer no
// int holds), moves the file aside and starts empty.
void CheckReadBack(const engine::PrefsStore& store, const std::map<std::string, Value>& rows) {
  bool damaged = false;
  for (const auto& [key, value] : rows)
    if (const auto* i = std::get_if<std::int64_t>(&value)) damaged = damaged || *i < INT_MIN || *i > INT_MAX;
  for (const auto& [key, value] : rows) {
    if (damaged) {
      Check(!store.HasKey(key), "a store file moved aside leaves an empty store");
      continue;
    }
    Check(store.HasKey(key), "every row of a sound file is read");
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      Check(store.GetInt(key, 0) == *i && store.GetInt(key, 1) == *i, "an integer reads back as itself");
    } else if (const auto* d = std::get_if<double>(&value)) {
      const float f = store.GetFloat(key, 0.0f);
      if (std::fabs(*d) <= FLT_MAX) {
        Check(f == static_cast<float>(*d), "a double reads back as the nearest float");
      } else {
        Check(std::fabs(f) >= FLT_MAX && std::signbit(f) == std::signbit(*d), "a double past every float reads as the largest");
      }
    } else {
      Check(store.GetString(key, "\x01") == std::get<std::string>(value), "a text reads back byte for byte");
    }
  }
}

}  // namespace

int Run(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint8_t settings = in.Byte();
  const std::map<std::string, Value> records = ReadRecords(in);

  std::unique_ptr<engine::PrefsStore> store;
  if (settings & 0x80) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = Folder() / "prefs.db";
    const std::map<std::string, Value> rows = WriteFile(file, records);
    std::string error;
    auto opened = engine::SqlitePrefsStore::Open(file, &error);
    Check(opened != nullptr, "a store file written by another program still opens");
    CheckReadBack(*opened, rows);
    store = std::move(opened);
  } else {
    store = std::make_unique<engine::MemoryPrefsStore>();
    FillMemory(*store, records);
  }

  auto world = GameWorld(SceneFor(settings), std::move(store));
  world->RunFrames(kFrames);
  return 0;
}

}  // namespace fuzz::stored_values
