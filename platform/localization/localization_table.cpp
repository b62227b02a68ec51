/*
 * Parses one language file strictly and reports the first problem it meets as a phrase fit for a
 * log. The JSON is parsed whole, then its fields are checked, then the texts are copied one by
 * one. Each refusal goes through Fail, which sets the reason and returns false.
 */
#include "platform/localization/localization_table.hpp"

#include <nlohmann/json.hpp>

namespace platform::localization {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Line and column of a byte offset, counted from 1, for a translator's editor.
std::string Where(std::string_view text, std::size_t offset) {
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool ParseLocalizationTable(std::string_view json, std::string_view code, LocalizationTable* out, std::string* error) {
  using Json = nlohmann::json;
  Json root;
  try {
    root = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1 and Where takes an offset from 0; a count of 0 stays 0 rather
    // than wrapping round.
    return Fail(error, "not JSON at " + Where(json, e.byte > 0 ? e.byte - 1 : 0));
  } catch (const Json::out_of_range&) {
    // The reader refuses a number past a double's range by throwing this, not a parse error.
    return Fail(error, "not JSON: a number too large to read");
  } catch (const Json::exception&) {
    return Fail(error, "not JSON");
  }
  if (!root.is_object()) return Fail(error, "a table is one JSON object");
  // An unknown field is refused, so a misspelt "name" is reported and not silently dropped.
  for (const auto& [field, value] : root.items())
    if (field != "language" && field != "name" && field != "texts") return Fail(error, "unknown field '" + field + "'");

  const auto language = root.find("language");
  if (language == root.end() || !language->is_string()) return Fail(error, "'language' must be the language's code");
  if (language->get_ref<const std::string&>() != code)
    return Fail(error, "the file is named for '" + std::string(code) + "' but says 'language': '" +
                           language->get_ref<const std::string&>() + "'");
  const auto name = root.find("name");
  if (name != root.end() && !name->is_string()) return Fail(error, "'name' must be a text");
  const auto texts = root.find("texts");
  if (texts == root.end() || !texts->is_object()) return Fail(error, "'texts' must be an object of key: text");

  // Filled apart from out, so a bad text halfway leaves the caller's table untouched.
  LocalizationTable table;
  table.code = std::string(code);
  if (name != root.end()) table.name = name->get<std::string>();
  for (const auto& [key, value] : texts->items()) {
    if (!value.is_string()) return Fail(error, "the text of '" + key + "' is not a string");
    table.texts.emplace(key, value.get<std::string>());
  }
  *out = std::move(table);
  return true;
}

}  // namespace platform::localization
