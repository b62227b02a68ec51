/*
 * Checks and stores ad settings one key at a time. Set picks the field by its key and writes to it
 * only once the value has passed, so a refused value changes nothing.
 */
#include "platform/ads/ad_settings.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/os/settings_file.hpp"

namespace platform::ads {
namespace {

// Returns false so that a caller can give the reason and leave in one statement; with a null error
// the text is dropped.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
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
    // "0.5s" is refused because parsing stops at the s, before end, and "inf" because it parses
    // but is not finite.
    if (value.empty() || ec != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0.0f)
      return Fail(error, "fill_delay must be a number of seconds >= 0, not '" + std::string(value) + "'");
    // "-0" gets past the check above, since negative zero is not less than zero.
    fillDelay = seconds == 0.0f ? 0.0f : seconds;  // no negative zero
    return true;
  }
  return Fail(error, "unknown key '" + std::string(key) + "'");
}

bool AdSettings::LoadFile(const std::string& path, std::string* error) {
  return os::LoadSettingsFile(*this, path, error);
}

}  // namespace platform::ads
