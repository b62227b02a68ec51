#pragma once
// A preferences store that lives in memory only: the tests' backend, and the SQLite store's read copy.
// Main thread only, like every PrefsStore.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/prefs/prefs_store.hpp"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
 public:
  bool SetInt(std::string_view key, int value) override;
  // NaN is refused: the SQLite store cannot keep it, and both backends answer alike.
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  bool HasKey(std::string_view key) const override;
  // Deleting a key that is absent succeeds: the key is gone either way.
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;

  // True when the key already holds exactly this value, of this type (floats bit for bit).
  bool HoldsInt(std::string_view key, int value) const;
  bool HoldsFloat(std::string_view key, float value) const;
  bool HoldsString(std::string_view key, std::string_view value) const;

  // While on, every set and delete returns false, logs one error and changes nothing, as a
  // failing disk would. For tests of what callers do with a refused write.
  void SetRefuseWrites(bool refuse) { refuseWrites_ = refuse; }

 private:
  using Value = std::variant<int, float, std::string>;

  // Lets lookups take a string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };

  template <typename T>
  const T* Find(std::string_view key) const;
  Value& Slot(std::string_view key);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  bool refuseWrites_ = false;
};

}  // namespace engine
