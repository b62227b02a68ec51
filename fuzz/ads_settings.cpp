// The ad network's settings file, as the program loads it with --ads-config: the input is the file.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/ads/ad_settings.hpp"

namespace fuzz::ads_settings {
namespace {

// Plain == on the delay is strict enough here: a NaN left by a refused load equals nothing and so
// shows up as a change.
bool SameSettings(const platform::ads::AdSettings& a, const platform::ads::AdSettings& b) {
  return a.appId == b.appId && a.bannerId == b.bannerId && a.interstitialId == b.interstitialId &&
         a.rewardedId == b.rewardedId && a.fillDelay == b.fillDelay;
}

}  // namespace

// Loading must be all or nothing: either every field passes the checks below, or the object still
// equals an untouched default one.
int Run(const std::uint8_t* data, std::size_t size) {
  const std::string& path = InputFile("ads", data, size);
  const platform::ads::AdSettings before;
  platform::ads::AdSettings settings;
  std::string error;
  if (settings.LoadFile(path, &error)) {
    Check(error.empty(), "a file taken leaves no error");
    Check(!settings.appId.empty() && !settings.bannerId.empty() && !settings.interstitialId.empty() &&
              !settings.rewardedId.empty(),
          "every ad id taken is text");
    // The sign bit is tested apart because -0.0f >= 0.0f is true, so a negative zero would pass
    // the comparison. Likewise infinity is >= 0 and only isfinite stops it.
    Check(std::isfinite(settings.fillDelay) && settings.fillDelay >= 0.0f && !std::signbit(settings.fillDelay),
          "the fill delay is a number of seconds >= 0");
  } else {
    Check(SameSettings(settings, before), "a refused file leaves the settings as they were");
    Check(error.starts_with(path + ":"), "the error names the file and the line");
  }
  return 0;
}

}  // namespace fuzz::ads_settings
