#pragma once
// One language's texts as a translator edits them: a JSON file named after the language's code
// ("eng.json", "pt-br.json"), holding the code, the language's own name and the texts by key.
//
//   { "language": "pt-br", "name": "Português (Brasil)", "texts": { "Sair": "Sair", ... } }
//
// A key is the caption the game's screens were written with; an empty text is one not yet
// translated.

#include <map>
#include <string>
#include <string_view>

namespace platform::localization {

struct LocalizationTable {
  std::string code;
  std::string name;
  std::map<std::string, std::string, std::less<>> texts;
};

// Reads a table from a file's contents. `code` is the one its file name gives; the file must say
// the same. False, with the reason in `error`, for text that is not such a table (bad JSON, with
// its line and column; a missing or mistyped field; a text that is not a string).
bool ParseLocalizationTable(std::string_view json, std::string_view code, LocalizationTable* out, std::string* error);

}  // namespace platform::localization
