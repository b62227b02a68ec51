#pragma once
// The localization package: the language tables read from the folder "Localization", the
// language in use (held by its short code: "eng", "pt-br", "gr", "rus", "ido", ...), and every
// localized text on the screens, each refreshed when the language changes.
//
// A text is looked up by its key in the language in use. A key that ends in a number ("Som 12")
// that the table lacks is looked up in its numbered form ("Som {0}"), whose "{0}" takes the
// number, so one entry serves a whole row of numbered captions. A text not yet translated there
// (empty, or absent from that table, or a language without a table) shows in English, logged once
// per language; a key that English lacks too shows as the key itself, logged once per key.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "platform/localization/localization_table.hpp"

namespace platform::localization {

class LocalizedText;

// The numbered form of a key that ends in a space and a number ("Som 12" -> "Som {0}", and the
// number "12"); "" for any other key.
std::string NumberedKey(std::string_view key, std::string* number = nullptr);

class Localization final : public engine::WorldSystem {
 public:
  // The language every other one falls back to; its table is the complete one.
  static constexpr std::string_view kEnglish = "eng";

  explicit Localization(engine::World&) {}
  static Localization& Current() { return engine::World::Current().GetSystem<Localization>(); }

  // The folder the tables are read from; empty: DefaultFolder().
  std::filesystem::path folder;
  // "Localization" beside the running program, or one folder up (the tests' programs sit below
  // the game's); the first that exists, else the first.
  static std::filesystem::path DefaultFolder();

  // Reads every "<code>.json" of the folder, in name order, in place of the tables held. A file
  // that cannot be read as a table is left out with an error naming it; no folder is an error and
  // no tables (texts then show their keys). True when the folder was read and every file taken.
  // Refreshes every localized text. The first lookup reads them when nobody has yet, so a text
  // that wakes before whoever reads them shows its words all the same.
  bool Read();
  bool HasRead() const { return read_; }
  bool HasTable(std::string_view code) const;
  const LocalizationTable* Table(std::string_view code) const;
  std::vector<std::string> Languages() const;  // the codes with a table, in name order

  // Makes `code` the language in use (a code without a table logs a warning once, and its texts
  // show in English) and refreshes every localized text. Starts as English.
  void SetLanguage(std::string_view code);
  const std::string& Language() const { return language_; }

  // The text of `key` in the language in use (see the top of this file).
  std::string Get(std::string_view key);

  // Localized texts join when they wake and leave when they are destroyed (their handles read
  // empty); a refresh reaches every enabled one, shown or hidden.
  void Join(LocalizedText& text);
  void RefreshAll();

 private:
  // The text of the key, or of its numbered form, in that language's table; empty texts count as
  // absent.
  const std::string* Lookup(std::string_view code, std::string_view key) const;
  bool Find(std::string_view code, std::string_view key, std::string* text) const;

  std::map<std::string, LocalizationTable, std::less<>> tables_;
  bool read_ = false;
  std::string language_{kEnglish};
  std::vector<engine::Ref<LocalizedText>> texts_;
  std::set<std::string, std::less<>> missingLogged_;    // keys
  std::set<std::string, std::less<>> fallbackLogged_;   // languages
  std::set<std::string, std::less<>> noTableLogged_;    // languages
};

}  // namespace platform::localization
