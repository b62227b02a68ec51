/*
 * Checks how ad settings are filled in, one key at a time through Set and as a whole from a key =
 * value file through LoadFile. Table-driven cases give each input a fresh AdSettings and compare
 * the result and the exact error text. Both paths must leave the settings as they were when they
 * refuse, and LoadFile puts the path and line number in front of the message for a bad line. The
 * files are written into a temporary folder that lasts for the whole test.
 */
#include "platform/ads/ad_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace platform::ads {
namespace {

struct SetCase {
  const char* key;
  const char* value;
  bool ok;
  const char* error;  // the whole message, when refused
};

TEST(AdSettingsTest, SetTakesGoodValuesAndRefusesBadOnesWithoutChangingAnything) {
  // Keys are case-sensitive, so 'App' is unknown. A delay must be finite, fit a float and use up
  // the whole text: 1e99 is beyond the float range of about 3.4e38, and 0.5s has a letter left
  // over.
  const std::vector<SetCase> cases = {
      {"app", "my-app", true, ""},
      {"banner", "banner-unit", true, ""},
      {"interstitial", "inter-unit", true, ""},
      {"rewarded", "video-unit", true, ""},
      {"fill_delay", "2.25", true, ""},
      {"fill_delay", "0", true, ""},
      {"fill_delay", "1e2", true, ""},
      {"banner", "", false, "empty value for 'banner'"},
      {"fill_delay", "-1", false, "fill_delay must be a number of seconds >= 0, not '-1'"},
      {"fill_delay", "nan", false, "fill_delay must be a number of seconds >= 0, not 'nan'"},
      {"fill_delay", "inf", false, "fill_delay must be a number of seconds >= 0, not 'inf'"},
      {"fill_delay", "1e99", false, "fill_delay must be a number of seconds >= 0, not '1e99'"},
      {"fill_delay", "0.5s", false, "fill_delay must be a number of seconds >= 0, not '0.5s'"},
      {"fill_delay", "", false, "fill_delay must be a number of seconds >= 0, not ''"},
      {"fill_delay", "fast", false, "fill_delay must be a number of seconds >= 0, not 'fast'"},
      {"colour", "red", false, "unknown key 'colour'"},
      {"App", "x", false, "unknown key 'App'"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    AdSettings s;
    // Starts empty, so an accepted value also proves that Set writes no message on success.
    std::string error;
    EXPECT_EQ(s.Set(c.key, c.value, &error), c.ok);
    EXPECT_EQ(error, c.error);
    // A default-built object is the reference, which keeps this check right if the default ids
    // change.
    const AdSettings fresh;
    if (!c.ok) {
      EXPECT_EQ(s.appId, fresh.appId);
      EXPECT_EQ(s.bannerId, fresh.bannerId);
      EXPECT_EQ(s.fillDelay, fresh.fillDelay);
    }
  }
  AdSettings s;
  ASSERT_TRUE(s.Set("interstitial", "inter-unit", nullptr));
  ASSERT_TRUE(s.Set("fill_delay", "2.25", nullptr));
  EXPECT_EQ(s.interstitialId, "inter-unit");
  EXPECT_FLOAT_EQ(s.fillDelay, 2.25f);
  EXPECT_FALSE(s.Set("nope", "1", nullptr));  // no error wanted: still refused, no crash
}

TEST(AdSettingsTest, DefaultsAreTestIds) {
  const AdSettings s;
  EXPECT_EQ(s.appId, "test-app");
  EXPECT_EQ(s.bannerId, "test-banner");
  EXPECT_EQ(s.interstitialId, "test-interstitial");
  EXPECT_EQ(s.rewardedId, "test-rewarded");
  EXPECT_FLOAT_EQ(s.fillDelay, 0.5f);
}

struct FileCase {
  const char* name;
  const char* text;
  const char* error;  // empty: loads; else the message after "<path>:"
};

TEST(AdSettingsTest, LoadFileReadsKeyValueLinesAndNamesTheBadLine) {
  // Blank and comment lines still count towards the line number: in 'unknown' the lines are app, a
  // blank and x, so the message starts with 3.
  const std::vector<FileCase> cases = {
      {"good", "# ads for the test build\n\napp = game-app\n  banner=b-unit  \r\nrewarded = v = 2\nfill_delay = 1.5\n", ""},
      {"later_wins", "banner = first\nbanner = second\n", ""},
      {"empty", "", ""},
      {"unknown", "app = a\n\nx = 1\n", "3: unknown key 'x'"},
      {"bad_number", "fill_delay = soon\n", "1: fill_delay must be a number of seconds >= 0, not 'soon'"},
      {"negative", "# c\nfill_delay = -0.5\n", "2: fill_delay must be a number of seconds >= 0, not '-0.5'"},
      {"nan", "fill_delay = NaN\n", "1: fill_delay must be a number of seconds >= 0, not 'NaN'"},
      {"no_equals", "app = a\nbanner b-unit\n", "2: expected 'key = value'"},
      {"no_key", " = value\n", "1: missing key before '='"},
      {"empty_value", "rewarded =\n", "1: empty value for 'rewarded'"},
  };
  engine::test::TempFolder folder;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / (std::string(c.name) + ".conf")).string();
    // Binary mode keeps the \r\n in 'good' as written on every platform. The stream is a
    // temporary, so the file is flushed and closed before LoadFile opens it.
    std::ofstream(path, std::ios::binary) << c.text;
    AdSettings s;
    // A marker that is neither the default nor a value in the files. The 'unknown' and 'no_equals'
    // files set app to 'a' before their bad line, so a partial load would show here.
    s.appId = "before";
    std::string error;
    const bool ok = s.LoadFile(path, &error);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(ok) << error;
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(error, path + ":" + c.error);
      EXPECT_EQ(s.appId, "before");  // a bad file changes nothing, not even its good lines
    }
  }

  // Reads the files left by the loop again, this time for their values and without asking for an
  // error text.
  AdSettings good;
  ASSERT_TRUE(good.LoadFile((folder / "good.conf").string(), nullptr));
  EXPECT_EQ(good.appId, "game-app");
  // The line was '  banner=b-unit  \r', so spaces and the carriage return around the value are
  // trimmed.
  EXPECT_EQ(good.bannerId, "b-unit");
  // The file has no interstitial line, and a key that is absent keeps its default.
  EXPECT_EQ(good.interstitialId, "test-interstitial");
  EXPECT_EQ(good.rewardedId, "v = 2");  // only the first '=' splits
  EXPECT_FLOAT_EQ(good.fillDelay, 1.5f);

  AdSettings later;
  ASSERT_TRUE(later.LoadFile((folder / "later_wins.conf").string(), nullptr));
  EXPECT_EQ(later.bannerId, "second");
}

TEST(AdSettingsTest, LoadFileRefusesWhatCannotBeRead) {
  engine::test::TempFolder folder;
  const std::string missing = (folder / "missing.conf").string();
  const std::string dir = folder.Path().string();
  AdSettings s;
  std::string error;
  EXPECT_FALSE(s.LoadFile(missing, &error));
  EXPECT_EQ(error, "cannot read '" + missing + "'");
  // The same error string is passed again; the exact comparison shows that the old message is
  // replaced and not added to.
  EXPECT_FALSE(s.LoadFile(dir, &error));
  EXPECT_EQ(error, "cannot read '" + dir + "': it is a folder");
  EXPECT_EQ(s.appId, "test-app");
}

}  // namespace
}  // namespace platform::ads
