/*
 * Reads `key = value` files line by line, handing each trimmed pair to the caller's setter, and
 * finds or escapes control characters in text. Reading stops at the first failure, but pairs
 * already handed over are not taken back. The detection and escaping functions share one test for
 * what counts as a control character.
 */
#include "platform/os/settings_file.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform::os {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string_view Trim(std::string_view s) {
  // Including '\r' lets files with Windows line ends work, as the stream is opened in binary mode.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Bytes taken by the control character starting at `i`, 0 when none starts there. C1 controls
// (U+0080..U+009F) are two bytes in UTF-8: 0xC2 then 0x80..0x9F.
std::size_t ControlAt(std::string_view s, std::size_t i) {
  // Where char is signed, bytes from 0x80 up would be negative and pass the `< 0x20` test without
  // this cast.
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x20 || c == 0x7f) return 1;
  if (c == 0xc2 && i + 1 < s.size()) {
    const auto next = static_cast<unsigned char>(s[i + 1]);
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
}

}  // namespace

bool ReadSettingsFile(const std::string& path, const SettingSetter& set, std::string* error) {
  // A folder opens as a stream on some systems and then reads as empty: refuse it by name.
  std::error_code ec;
  // With `ec` a missing path does not throw; it gives false and the open below reports it.
  if (std::filesystem::is_directory(path, ec)) return Fail(error, "cannot read '" + path + "': it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot read '" + path + "'");

  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;
    // Only the first '=' splits, so "video = a?b=c" gives the key "video" and the value "a?b=c".
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) return Fail(error, where + "expected 'key = value'");
    const std::string_view key = Trim(content.substr(0, eq));
    if (key.empty()) return Fail(error, where + "missing key before '='");
    std::string reason;
    // Both views point into `line`, which the next getline overwrites, so a setter must copy what
    // it keeps. An empty value is passed on for the setter to judge.
    if (!set(key, Trim(content.substr(eq + 1)), &reason)) return Fail(error, where + reason);
  }
  // getline stops at the end of the file and on a read failure alike; bad() tells them apart.
  if (in.bad()) return Fail(error, "cannot read '" + path + "'");
  return true;
}

std::string Escaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  // The header has no increment because each branch moves `i` past what it wrote.
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t n = ControlAt(value, i);
    if (n == 0) {
      out += value[i++];
      continue;
    }
    for (std::size_t k = 0; k < n; ++k, ++i) {
      // Room for four characters such as "\x1b" and the terminating null.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(value[i]));
      out += hex;
    }
  }
  return out;
}

bool HasControlCharacter(std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i)
    if (ControlAt(value, i) != 0) return true;
  return false;
}

}  // namespace platform::os
