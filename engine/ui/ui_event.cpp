/*
 * Writes event arguments and float values as text for listings.
 */
#include "engine/ui/ui_event.hpp"

#include <charconv>

namespace engine {

std::string FloatText(float value) {
  char digits[32];
  char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return std::string(digits, end);
}

std::string BindingArgText(const BindingArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    // The quotes keep the text "1" distinct from the number 1.
    std::string operator()(const std::string& v) const { return '"' + v + '"'; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace engine
