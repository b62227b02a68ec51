/*
 * Converts between engine colours and the hex text of the picker's field. Writing goes through
 * 8-bit channels; reading checks the sign, the length and then each digit, and gives no colour at
 * the first thing that does not fit.
 */
#include "game/frontend/hex_color_text.hpp"

#include <array>
#include <cstdint>

#include "engine/log/log.hpp"

namespace game {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// High half first: 183 gives 183 >> 4 = 11 and 183 & 0xF = 7, so "B7".
void AppendByte(std::string& text, std::uint8_t byte) {
  text += kDigits[byte >> 4];
  text += kDigits[byte & 0xF];
}

// -1 for anything that is not a hex digit; only ASCII counts, whatever the locale.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexColorText(const engine::Color& color, bool displayAlpha) {
  const engine::Color32 bytes = engine::Color32::FromColor(color);
  std::string text = "#";
  AppendByte(text, bytes.r);
  AppendByte(text, bytes.g);
  AppendByte(text, bytes.b);
  if (displayAlpha) AppendByte(text, bytes.a);
  return text;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 255, so the forms with 3 or 6 digits, which never write channels[3], come out
  // opaque.
  std::array<int, 4> channels{0, 0, 0, 255};
  const bool shortForm = n <= 4;
  const std::size_t count = shortForm ? n : n / 2;
  for (std::size_t c = 0; c < count; ++c) {
    if (shortForm) {
      const int d = HexDigit(digits[c]);
      if (d < 0) return std::nullopt;
      // Times 17 equals writing the digit twice: 8 gives 136, which is 0x88, and f gives 255.
      channels[c] = d * 17;
    } else {
      const int high = HexDigit(digits[2 * c]);
      const int low = HexDigit(digits[2 * c + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      channels[c] = high * 16 + low;
    }
  }
  return engine::Color32{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                         static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])}
      .ToColor();
}

std::optional<engine::Color> HexFieldEditEnded(std::string_view text) {
  std::optional<engine::Color> color;
  if (!text.empty() && text.front() == '#') {
    color = ParseHtmlColor(text);
  } else {
    // "FFF" becomes "#FFF" and parses as white. Empty text becomes a lone "#", whose zero digits
    // are refused, so it is logged like any other bad text.
    std::string withSign = "#";
    withSign.append(text);
    color = ParseHtmlColor(withSign);
  }
  if (!color) engine::Log::Debug(kHexFormatoErrado);
  return color;
}

}  // namespace game
