#pragma once
// The program's preferences store: the real one, with a count of the writes it refused, so that a
// run whose saves were lost ends by saying so.

#include <memory>

#include "engine/prefs/prefs_store.hpp"

namespace app {

class CountedPrefsStore final : public engine::PrefsStore {
 public:
  explicit CountedPrefsStore(std::unique_ptr<engine::PrefsStore> store) : store_(std::move(store)) {}

  // Writes, deletes included, that returned false.
  int FailedWrites() const { return failed_; }

  bool SetInt(std::string_view key, int value) override { return Count(store_->SetInt(key, value)); }
  bool SetFloat(std::string_view key, float value) override { return Count(store_->SetFloat(key, value)); }
  bool SetString(std::string_view key, std::string_view value) override { return Count(store_->SetString(key, value)); }
  int GetInt(std::string_view key, int defaultValue) const override { return store_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override { return store_->GetFloat(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return store_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
  bool DeleteKey(std::string_view key) override { return Count(store_->DeleteKey(key)); }
  bool DeleteAll() override { return Count(store_->DeleteAll()); }

 private:
  bool Count(bool ok) {
    if (!ok) ++failed_;
    return ok;
  }

  std::unique_ptr<engine::PrefsStore> store_;
  int failed_ = 0;
};

}  // namespace app
