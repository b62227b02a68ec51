/*
 * Formats in two passes: the first measures the length, the second writes, with one extra byte for
 * the terminator.
 */
#include "game/frontend/hsv_value.hpp"

#include <cstdio>

namespace game {

std::string HsvValue::ToString() const {
  const char* format = "{%.2f,%.2f,%.2f}";
  const int n = std::snprintf(nullptr, 0, format, h, s, v);
  if (n <= 0) return "{}";
  std::string text(static_cast<std::size_t>(n), '\0');
  std::snprintf(text.data(), text.size() + 1, format, h, s, v);
  return text;
}

}  // namespace game
