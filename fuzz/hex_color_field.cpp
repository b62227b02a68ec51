// The colour picker's hex field: the input is the text the player typed when editing ends. Besides
// not reading past the text, what is taken must be the text's own digits, and what is refused must
// be logged once and give no colour.
#include <cctype>
#include <optional>
#include <string>

#include "engine/log/log.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/frontend/hex_color_text.hpp"

namespace fuzz::hex_color_field {

namespace {

// The text as the field shows it after reading it: sign, upper case, single digits doubled.
std::string Expanded(std::string_view text) {
  std::string digits(text.substr(text.starts_with('#') ? 1 : 0));
  for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (digits.size() <= 4) {
    std::string doubled;
    for (char c : digits) doubled.append(2, c);
    digits = doubled;
  }
  if (digits.size() == 6) digits += "FF";
  return "#" + digits;
}

}  // namespace

int Run(const std::uint8_t* data, std::size_t size) {
  // The input has exactly its own length on the heap, so the sanitizer catches a read past its end.
  const std::string_view text = Text(data, size);

  engine::LogCapture log;
  const std::optional<engine::Color> color = game::HexFieldEditEnded(text);
  if (color) {
    Check(log.Entries().empty(), "a colour taken logs nothing");
    Check(game::HexColorText(*color, true) == Expanded(text), "a colour taken shows the digits typed");
    const std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
    Check(digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8,
          "a colour taken has 3, 4, 6 or 8 digits");
  } else {
    Check(log.Entries().size() == 1 && log.Entries()[0].level == engine::LogLevel::Debug &&
              log.Entries()[0].text == game::kHexFormatoErrado,
          "a refused text logs the format line once");
  }
  // The field's parser sees the text with its sign; it agrees with what editing decided.
  if (text.starts_with('#')) Check(game::ParseHtmlColor(text).has_value() == color.has_value(), "parse agrees");
  return 0;
}

}  // namespace fuzz::hex_color_field
