#include "platform/ads/ad_settings.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform::ads {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool AdSettings::Set(std::string_view key, std::string_view value, std::string* error) {
  std::string* text = nullptr;
  if (key == "app") text = &appId;
  else if (key == "banner") text = &bannerId;
  else if (key == "interstitial") text = &interstitialId;
  else if (key == "rewarded") text = &rewardedId;

  if (text) {
    if (value.empty()) return Fail(error, "empty value for '" + std::string(key) + "'");
    *text = std::string(value);
    return true;
  }
  if (key == "fill_delay") {
    // from_chars takes the whole text or reports where it stopped, and never reads the locale.
    float seconds = 0.0f;
    const char* end = value.data() + value.size();
    const auto [stop, ec] = std::from_chars(value.data(), end, seconds);
    if (value.empty() || ec != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0.0f)
      return Fail(error, "fill_delay must be a number of seconds >= 0, not '" + std::string(value) + "'");
    fillDelay = seconds == 0.0f ? 0.0f : seconds;  // no negative zero
    return true;
  }
  return Fail(error, "unknown key '" + std::string(key) + "'");
}

bool AdSettings::LoadFile(const std::string& path, std::string* error) {
  // A folder opens as a stream on some systems and then reads as empty: refuse it by name.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Fail(error, "cannot read '" + path + "': it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot read '" + path + "'");

  AdSettings loaded = *this;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) return Fail(error, where + "expected 'key = value'");
    const std::string_view key = Trim(content.substr(0, eq));
    if (key.empty()) return Fail(error, where + "missing key before '='");
    std::string reason;
    if (!loaded.Set(key, Trim(content.substr(eq + 1)), &reason)) return Fail(error, where + reason);
  }
  if (in.bad()) return Fail(error, "cannot read '" + path + "'");
  *this = std::move(loaded);
  return true;
}

}  // namespace platform::ads
