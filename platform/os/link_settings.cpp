/*
 * Turns link settings into store page addresses and changes them by text key. Set checks a value
 * against a table of keys and writes it only after the checks pass; LoadFile sends a file's lines
 * through the same checks. StorePage fills the stored templates at each call, so a changed setting
 * shows in the next address.
 */
#include "platform/os/link_settings.hpp"

#include <utility>

#include "platform/os/settings_file.hpp"

namespace platform::os {
namespace {

// Returns false so that a caller can report and leave in one statement; a null `error` just drops
// the text.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Replaces the first marker only and returns text without one unchanged. `text` is a copy, so the
// stored template keeps its marker.
std::string Replaced(std::string text, std::string_view marker, std::string_view by) {
  const std::size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), by);
  return text;
}

}  // namespace

const std::string& LinkSettings::Package(StoreGame game) const {
  switch (game) {
    case StoreGame::Fenwary: return fenwary;
    case StoreGame::FenwaryLite: return fenwaryLite;
    case StoreGame::Quillet: return quillet;
    case StoreGame::Drovenia: return drovenia;
    case StoreGame::Perkasso: return perkasso;
    case StoreGame::Wimbreth: return wimbreth;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return fenwary;
}

std::string LinkSettings::StorePage(StoreGame game, std::string_view language) const {
  std::string page = Replaced(storePage, "{package}", Package(game));
  // With the default templates, Quillet and "de" give an address ending in
  // "?id=com.example.quillet&hl=de".
  if (!language.empty()) page += Replaced(storePageLanguage, "{language}", language);
  return page;
}

bool LinkSettings::Set(std::string_view key, std::string_view value, std::string* error) {
  struct Field {
    std::string_view key;
    // A pointer to member lets one loop serve every setting; a new setting needs a row in the
    // table below to be reachable by key.
    std::string LinkSettings::*field;
    std::string_view marker;  // what the value must hold, "" for nothing
  };
  static constexpr Field kFields[] = {
      {"chat", &LinkSettings::chat, ""},
      {"social_group", &LinkSettings::socialGroup, ""},
      {"photo_profile", &LinkSettings::photoProfile, ""},
      {"video_channel", &LinkSettings::videoChannel, ""},
      {"video", &LinkSettings::video, ""},
      {"store_page", &LinkSettings::storePage, "{package}"},
      {"store_page_language", &LinkSettings::storePageLanguage, "{language}"},
      {"fenwary", &LinkSettings::fenwary, ""},
      {"fenwary_lite", &LinkSettings::fenwaryLite, ""},
      {"quillet", &LinkSettings::quillet, ""},
      {"drovenia", &LinkSettings::drovenia, ""},
      {"perkasso", &LinkSettings::perkasso, ""},
      {"wimbreth", &LinkSettings::wimbreth, ""},
  };
  for (const Field& f : kFields) {
    if (f.key != key) continue;
    const std::string name(key);
    if (value.empty()) return Fail(error, "empty value for '" + name + "'");
    // The message leaves the value out. The marker message below can quote it, as control
    // characters are ruled out by then.
    if (HasControlCharacter(value)) return Fail(error, "'" + name + "' holds a control character");
    if (!f.marker.empty() && value.find(f.marker) == std::string_view::npos)
      return Fail(error, "'" + name + "' must hold " + std::string(f.marker) + ", not '" + std::string(value) + "'");
    this->*f.field = std::string(value);
    return true;
  }
  return Fail(error, "unknown key '" + std::string(key) + "'");
}

bool LinkSettings::LoadFile(const std::string& path, std::string* error) {
  // A bad last line also discards the values taken from the lines before it.
  return LoadSettingsFile(*this, path, error);
}

}  // namespace platform::os
