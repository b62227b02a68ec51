/*
 * Loads the language tables from a folder and answers text lookups from them, falling back from
 * the language in use to English and then to the key. Get reads the tables on first use, asks Find
 * for the exact key and then for its numbered form, and logs a gap once through sets that remember
 * what was told. Read and SetLanguage both end in RefreshAll, which makes the joined texts fetch
 * their words again through Get.
 */
#include "platform/localization/localization.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/log.hpp"
#include "platform/localization/localized_text.hpp"
#include "platform/os/settings_file.hpp"

namespace platform::localization {
namespace fs = std::filesystem;

fs::path Localization::DefaultFolder() {
  std::error_code ec;
  // The link names the running program's file; if it can't be read, the working directory stands
  // in.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  const fs::path here = ec ? fs::current_path(ec) : program.parent_path();
  const fs::path beside = here / "Localization";
  const fs::path above = here.parent_path() / "Localization";
  if (fs::is_directory(beside, ec)) return beside;
  if (fs::is_directory(above, ec)) return above;
  return beside;
}

bool Localization::Read() {
  const fs::path where = folder.empty() ? DefaultFolder() : folder;
  tables_.clear();
  // Set before anything can fail: RefreshAll leads back into Get, which would call Read again
  // without end while this is false.
  read_ = true;
  std::error_code ec;
  if (!fs::is_directory(where, ec)) {
    engine::Log::Error("localization: no tables: '" + os::Escaped(where.string()) + "' is not a folder");
    RefreshAll();
    return false;
  }
  std::vector<fs::path> files;
  for (auto it = fs::directory_iterator(where, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  // A directory is listed in no set order; sorting keeps the order of reading and of errors the
  // same between runs.
  std::sort(files.begin(), files.end());

  bool all = !ec;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    LocalizationTable table;
    std::string error;
    if (!in || !ParseLocalizationTable(contents.str(), file.stem().string(), &table, &error)) {
      // An empty reason means the file failed to open or read, so the parser did not run.
      if (error.empty()) error = "cannot read it";
      engine::Log::Error("localization: left out " + os::Escaped(file.string()) + ": " + os::Escaped(error));
      all = false;
      continue;
    }
    // The key is copied from the table before the table is moved, as a pair builds its first
    // member first.
    tables_.emplace(table.code, std::move(table));
  }
  if (!HasTable(kEnglish))
    engine::Log::Error("localization: no English table in '" + os::Escaped(where.string()) + "'; texts show their keys");
  RefreshAll();
  return all;
}

bool Localization::HasTable(std::string_view code) const { return tables_.find(code) != tables_.end(); }

const LocalizationTable* Localization::Table(std::string_view code) const {
  const auto it = tables_.find(code);
  return it == tables_.end() ? nullptr : &it->second;
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> codes;
  for (const auto& [code, table] : tables_) codes.push_back(code);
  return codes;
}

void Localization::SetLanguage(std::string_view code) {
  language_ = std::string(code);
  // With no tables held, nothing is logged here; emplace reports whether the code is new to the
  // set, which limits the warning to once per code.
  if (!tables_.empty() && !HasTable(code) && noTableLogged_.emplace(code).second)
    engine::Log::Warning("localization: no table for language '" + os::Escaped(code) + "'; its texts show in English");
  RefreshAll();
}

std::string NumberedKey(std::string_view key, std::string* number) {
  const std::size_t space = key.rfind(' ');
  // Refuses a key with no space, with just a leading one, or with nothing after the last: "12", "
  // 12", "Som ".
  if (space == std::string_view::npos || space == 0 || space + 1 == key.size()) return "";
  const std::string_view digits = key.substr(space + 1);
  for (char c : digits)
    if (c < '0' || c > '9') return "";
  if (number) *number = std::string(digits);
  return std::string(key.substr(0, space)) + " {0}";
}

const std::string* Localization::Lookup(std::string_view code, std::string_view key) const {
  const LocalizationTable* table = Table(code);
  if (!table) return nullptr;
  const auto it = table->texts.find(key);
  // The pointer leads into tables_, so it holds only until the next Read clears them.
  return it == table->texts.end() || it->second.empty() ? nullptr : &it->second;
}

bool Localization::Find(std::string_view code, std::string_view key, std::string* text) const {
  // An entry for the exact key wins, so "Som 12" can have its own words beside "Som {0}".
  if (const std::string* exact = Lookup(code, key)) {
    *text = *exact;
    return true;
  }
  std::string number;
  const std::string numbered = NumberedKey(key, &number);
  const std::string* form = numbered.empty() ? nullptr : Lookup(code, numbered);
  if (!form) return false;
  *text = *form;
  // Replaces the first "{0}"; a form without one is shown unchanged.
  if (const std::size_t at = text->find("{0}"); at != std::string::npos) text->replace(at, 3, number);
  return true;
}

std::string Localization::Get(std::string_view key) {
  if (!read_) Read();
  std::string text;
  if (Find(language_, key, &text)) return text;
  if (language_ != kEnglish && Find(kEnglish, key, &text)) {
    // The language without a table has been told about already.
    if (HasTable(language_) && fallbackLogged_.emplace(language_).second)
      engine::Log::Info("localization: texts not translated to '" + os::Escaped(language_) +
                        "' show in English (the first: '" + os::Escaped(key) + "')");
    return text;
  }
  if (missingLogged_.emplace(key).second) engine::Log::Warning("localization: no text for the key '" + os::Escaped(key) + "'");
  return std::string(key);
}

void Localization::Join(LocalizedText& text) {
  // Scenes come and go without a language change: drop the texts they took with them first.
  if (texts_.size() == texts_.capacity())
    std::erase_if(texts_, [](const engine::Ref<LocalizedText>& r) { return r.Get() == nullptr; });
  texts_.emplace_back(text);
}

void Localization::RefreshAll() {
  // A destroyed text leaves an empty handle behind; dropping those keeps the list to living texts.
  std::erase_if(texts_, [](const engine::Ref<LocalizedText>& r) { return r.Get() == nullptr; });
  // A refresh writes texts only; a copy still guards against a text that joins meanwhile.
  const std::vector<engine::Ref<LocalizedText>> texts = texts_;
  for (const engine::Ref<LocalizedText>& r : texts)
    if (LocalizedText* t = r.Get(); t && t->Enabled()) t->Refresh();
}

}  // namespace platform::localization
