#pragma once
// What the prefs tests share: a temporary folder, typed sample values with a check that a store holds
// exactly them, writes that change a known state, and the fixture every backend's contract runs in.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/prefs_store.hpp"

namespace engine::test {

// A folder of its own under the system's temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "carro-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
  }
  ~TempFolder() {
    // Tests make folders read-only; give write back so that everything can go.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using PrefValue = std::variant<int, float, std::string>;

inline bool Write(PrefsStore& store, std::string_view key, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) return store.SetFloat(key, *f);
  return store.SetString(key, std::get<std::string>(value));
}

inline std::string Describe(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
  return "text \"" + std::get<std::string>(value) + "\"";
}

// The key holds value with its type: the matching getter returns it (floats bit for bit, so -0 and
// infinities count) and the getters of the other types return their defaults.
inline ::testing::AssertionResult Holds(const PrefsStore& store, std::string_view key, const PrefValue& value) {
  constexpr int kIntDefault = -424242;
  constexpr float kFloatDefault = -4.25f;
  const std::string kTextDefault = "default";
  const int asInt = store.GetInt(key, kIntDefault);
  const float asFloat = store.GetFloat(key, kFloatDefault);
  const std::string asText = store.GetString(key, kTextDefault);
  const PrefValue expected[] = {
      std::holds_alternative<int>(value) ? value : PrefValue(kIntDefault),
      std::holds_alternative<float>(value) ? value : PrefValue(kFloatDefault),
      std::holds_alternative<std::string>(value) ? value : PrefValue(kTextDefault),
  };
  const bool same = store.HasKey(key) && asInt == std::get<int>(expected[0]) &&
                    std::bit_cast<unsigned>(asFloat) == std::bit_cast<unsigned>(std::get<float>(expected[1])) &&
                    asText == std::get<std::string>(expected[2]);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "key \"" << key << "\" should hold " << Describe(value) << "; has key "
                                       << store.HasKey(key) << ", reads int " << asInt << ", float " << asFloat
                                       << ", text \"" << asText << "\"";
}

struct Sample {
  std::string key;
  PrefValue value;
};

// One value of each kind worth keeping, under keys that SQL would choke on if it were built from them.
inline const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = {
      {"moedas", 120},
      {"int.min", -2147483647 - 1},
      {"int.max", 2147483647},
      {"zero", 0},
      {"volume", 0.75f},
      {"minus.zero", -0.0f},
      {"tiny", 1.0e-45f},
      {"huge", 3.4028235e38f},
      {"infinity", std::bit_cast<float>(0x7f800000u)},
      {"corCarro", std::string("azul metálico")},
      {"empty.text", std::string()},
      {"text.with.nul", std::string("a\0b", 3)},
      {"long.text", std::string(20000, 'x')},
      {"it's", 1},
      {"\"; DROP TABLE prefs; --", 2},
      {"a'); DELETE FROM prefs; --", std::string("'); DELETE FROM prefs; --")},
      {"%_*?", 3},
      {"Moedas", 4},  // keys are case sensitive: not the same as "moedas"
      {"ação 🚗", std::string("pé")},
      {"", 5},
  };
  return samples;
}

// A known state and writes that would each change it.
inline void WriteKnownState(PrefsStore& store) {
  ASSERT_TRUE(store.SetFloat("volume", 0.75f));
  ASSERT_TRUE(store.SetString("corCarro", "azul"));
  ASSERT_TRUE(store.SetInt("moedas", 120));
}

inline void ExpectKnownState(const PrefsStore& store) {
  EXPECT_TRUE(Holds(store, "volume", 0.75f));
  EXPECT_TRUE(Holds(store, "corCarro", std::string("azul")));
  EXPECT_TRUE(Holds(store, "moedas", 120));
  EXPECT_FALSE(store.HasKey("novo"));
}

struct ChangingWrite {
  const char* name;
  std::function<bool(PrefsStore&)> run;
};

inline const std::vector<ChangingWrite>& ChangingWrites() {
  static const std::vector<ChangingWrite> writes = {
      {"SetInt over text", [](PrefsStore& s) { return s.SetInt("corCarro", 5); }},
      {"SetFloat over float", [](PrefsStore& s) { return s.SetFloat("volume", 0.25f); }},
      {"SetString over int", [](PrefsStore& s) { return s.SetString("moedas", "muitas"); }},
      {"SetInt of a new key", [](PrefsStore& s) { return s.SetInt("novo", 1); }},
      {"DeleteKey", [](PrefsStore& s) { return s.DeleteKey("corCarro"); }},
      {"DeleteAll", [](PrefsStore& s) { return s.DeleteAll(); }},
  };
  return writes;
}

// The behaviour every backend shares. Each backend's test file instantiates it with its factory.
struct PrefsBackend {
  std::string name;
  std::function<std::unique_ptr<PrefsStore>(const TempFolder&)> open;
};

class PrefsStoreContract : public ::testing::TestWithParam<PrefsBackend> {
 protected:
  void SetUp() override {
    store_ = GetParam().open(folder_);
    ASSERT_NE(store_, nullptr);
  }

  TempFolder folder_;
  std::unique_ptr<PrefsStore> store_;
};

inline void PrintTo(const PrefsBackend& backend, std::ostream* out) { *out << backend.name; }

inline std::string BackendName(const ::testing::TestParamInfo<PrefsBackend>& info) { return info.param.name; }

}  // namespace engine::test
