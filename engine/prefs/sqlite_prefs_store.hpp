#pragma once
// The default preferences store: one SQLite file, written through on every set, read from a copy in
// memory. Main thread only; one process at a time, as the file stays locked while the store is open.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens the store at file, creating it and its folder when missing. A file that cannot be read as
  // a store is moved aside to "<name>.corrupt-<UTC time>" (with its -wal, -shm and -journal files),
  // never deleted; the move is logged as an error and a fresh store starts at file.
  // Returns nullptr, and the reason in *error when error is not null, when the path cannot be used:
  // a folder at the path, a folder that cannot be created or written, a file that cannot be written,
  // a store that another process has open.
  // That failure is not logged here; the caller, who decides what happens next, logs it.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file, std::string* error);

  // $XDG_DATA_HOME/carro/prefs.db when XDG_DATA_HOME is set and not empty, else
  // $HOME/.local/share/carro/prefs.db; empty when neither variable is set.
  static std::filesystem::path DefaultPath();

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // Every write is committed before it returns. A failed write returns false, logs one error and
  // leaves what the getters read unchanged. NaN is refused, as SQLite would store it as NULL.
  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;

  // Reads never touch the file: they come from the copy loaded at open.
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  bool HasKey(std::string_view key) const override;
  // Deleting a key that is absent succeeds: the key is gone either way.
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  struct Handles;  // the SQLite connection and its statements, known only to the implementation

  SqlitePrefsStore(std::filesystem::path path, std::unique_ptr<Handles> handles, MemoryPrefsStore values);

  std::filesystem::path path_;
  std::unique_ptr<Handles> handles_;
  // What the file holds, kept in step with it: changed only after the file accepted the change.
  MemoryPrefsStore values_;
};

}  // namespace engine
