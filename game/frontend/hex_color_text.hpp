#pragma once
// The text of the colour picker's hex field: how a colour is written in it, and how what the player
// typed is read back. The field component calls these; they hold no state.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace game {

// The line the debug log gets when the typed text is no HTML colour.
inline constexpr std::string_view kHexFormatoErrado =
    "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)";

// "#RRGGBB", or "#RRGGBBAA" with displayAlpha: the 8-bit channels (clamped and rounded) in upper case.
std::string HexColorText(const engine::Color& color, bool displayAlpha);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", hex digits in either case, nothing before or after. A
// single digit stands for itself twice (f is ff); without alpha the colour is opaque.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

// What the field does with the text when editing ends: a missing leading "#" is supplied, then the
// text is parsed. No colour (the picker keeps its own) logs kHexFormatoErrado at debug level.
std::optional<engine::Color> HexFieldEditEnded(std::string_view text);

}  // namespace game
