#pragma once
// The `key = value` files the program reads its settings from (the ad ids, the link addresses).

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::os {

// Takes one setting; false, with the reason in `reason`, for an unknown key or a bad value.
using SettingSetter = std::function<bool(std::string_view key, std::string_view value, std::string* reason)>;

// Reads `key = value` lines; blank lines and lines starting with '#' are skipped, spaces around key
// and value are dropped, and each setting goes to `set` in file order (a later line wins). On a bad
// line it stops, and the error names the file and the line ("ads.conf:3: unknown key 'x'"): the
// caller sets into a copy so that a bad file changes nothing.
bool ReadSettingsFile(const std::string& path, const SettingSetter& set, std::string* error);

// Loads a settings record (anything with `Set(key, value, reason)`) from a file whole or not at
// all: the lines go into a copy, which replaces `settings` only when every line was taken.
template <class Settings>
bool LoadSettingsFile(Settings& settings, const std::string& path, std::string* error) {
  Settings loaded = settings;
  const auto set = [&loaded](std::string_view key, std::string_view value, std::string* reason) {
    return loaded.Set(key, value, reason);
  };
  if (!ReadSettingsFile(path, set, error)) return false;
  settings = std::move(loaded);
  return true;
}

// `value` with every byte that could steer a terminal or a program written as \xNN: the C0
// controls, DEL and the UTF-8 form of the C1 controls. For log lines that quote outside text.
std::string Escaped(std::string_view value);
// Whether `value` holds one of those bytes.
bool HasControlCharacter(std::string_view value);

}  // namespace platform::os
