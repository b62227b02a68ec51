#pragma once
// The `key = value` files the program reads its settings from (the ad ids, the link addresses).

#include <functional>
#include <string>
#include <string_view>

namespace platform::os {

// Takes one setting; false, with the reason in `reason`, for an unknown key or a bad value.
using SettingSetter = std::function<bool(std::string_view key, std::string_view value, std::string* reason)>;

// Reads `key = value` lines; blank lines and lines starting with '#' are skipped, spaces around key
// and value are dropped, and each setting goes to `set` in file order (a later line wins). On a bad
// line it stops, and the error names the file and the line ("ads.conf:3: unknown key 'x'"): the
// caller sets into a copy so that a bad file changes nothing.
bool ReadSettingsFile(const std::string& path, const SettingSetter& set, std::string* error);

// `value` with every byte that could steer a terminal or a program written as \xNN: the C0
// controls, DEL and the UTF-8 form of the C1 controls. For log lines that quote outside text.
std::string Escaped(std::string_view value);
// Whether `value` holds one of those bytes.
bool HasControlCharacter(std::string_view value);

}  // namespace platform::os
