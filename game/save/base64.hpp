#pragma once
// Standard Base64 (the RFC 4648 alphabet with "=" padding, no line breaks), the text form of the
// colour and float-array records kept in the preferences store.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Only the canonical text of some bytes decodes: a length that is not a multiple of 4, a character
// outside the alphabet (whitespace included), "=" anywhere but the last one or two places, or
// unused low bits that are not zero give an empty optional.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace game
