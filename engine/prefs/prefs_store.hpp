#pragma once
// The preferences store: integers, floats and texts under text keys, kept across runs.
// A refused write returns false; nothing here throws into game code.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  // Each setter replaces whatever the key held (of any type). Returns false when refused.
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  // A key that is absent, or holds a value of another type, reads as the default.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
};

}  // namespace engine
