#pragma once
// What the stand-in ad network is set up with: the app's id, one ad unit id per kind of ad and
// how long a request takes to come back. The program reads them from a `key = value` file; the
// defaults are harmless test ids, so nothing here can be mistaken for a publisher's account.

#include <string>
#include <string_view>

namespace platform::ads {

struct AdSettings {
  std::string appId = "test-app";
  std::string bannerId = "test-banner";
  std::string interstitialId = "test-interstitial";
  std::string rewardedId = "test-rewarded";
  // Seconds of unscaled game time between a request and its outcome (fill or failure).
  float fillDelay = 0.5f;

  // One setting by its file key: "app", "banner", "interstitial", "rewarded" (any non-empty
  // text, stored as it is) or "fill_delay" (a finite number of seconds >= 0). False, with the
  // reason in `error` (when given) and the settings unchanged, for an unknown key or a bad value.
  bool Set(std::string_view key, std::string_view value, std::string* error);

  // Reads `key = value` lines; blank lines and lines starting with '#' are skipped, spaces
  // around key and value are dropped, a later line wins over an earlier one of the same key.
  // Either every line is taken or none: on a bad line the error names the file and the line
  // ("ads.conf:3: unknown key 'x'") and the settings stay as they were.
  bool LoadFile(const std::string& path, std::string* error);
};

}  // namespace platform::ads
