/*
 * Checks the links and store packages that can be set by key or from a file, and the record of
 * installed packages. A value goes through Set, which takes it or gives a reason and changes
 * nothing; LoadFile applies the same rules to a whole file, and StorePage builds an address from
 * what was taken. The tests use plain LinkSettings objects where they can. Current() gives the
 * object of the world in force, so the tests that call it make a World first.
 */
#include "platform/os/link_settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/installed_packages.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace platform::os {
namespace {

// The expected error also gives the expected result: an empty one means that Set returns true and
// leaves the error string empty. Keys are matched with their case, so "Chat" is as unknown as
// "discord".
TEST(LinkSettingsTest, SetTakesGoodValuesAndRefusesBadOnesWithoutChangingAnything) {
  struct Case {
    const char* key;
    std::string value;
    const char* error;  // "" when taken
  };
  const std::vector<Case> cases = {
      {"chat", "https://chat.example.org/invite/abc", ""},
      {"social_group", "https://social.example.org/groups/1?a=b&c=d", ""},
      {"photo_profile", "https://photos.example.org/maker", ""},
      {"video_channel", "https://video.example.org/c/maker", ""},
      {"video", "https://video.example.org/watch?v=1&t=2", ""},
      {"store_page", "market://details?id={package}", ""},
      {"store_page_language", "&lang={language}", ""},
      {"wimbreth", "org.example.wimbreth", ""},
      {"fenwary_lite", "org.example.lite", ""},
      {"chat", "", "empty value for 'chat'"},
      {"chat", "https://a\tb", "'chat' holds a control character"},
      {"store_page", "https://store.example.org/app", "'store_page' must hold {package}, not 'https://store.example.org/app'"},
      {"store_page_language", "&hl=pt", "'store_page_language' must hold {language}, not '&hl=pt'"},
      {"discord", "x", "unknown key 'discord'"},
      {"Chat", "x", "unknown key 'Chat'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    LinkSettings s;
    std::string error;
    EXPECT_EQ(s.Set(c.key, c.value, &error), std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
    // A refused value must leave the default in place. These three fields are the ones the refused
    // known keys would have changed.
    if (*c.error) {
      const LinkSettings fresh;
      EXPECT_EQ(s.chat, fresh.chat);
      EXPECT_EQ(s.storePage, fresh.storePage);
      EXPECT_EQ(s.storePageLanguage, fresh.storePageLanguage);
    }
  }
}

TEST(LinkSettingsTest, StorePagesCarryTheGamesPackageAndTheAskedLanguage) {
  LinkSettings s;
  ASSERT_TRUE(s.Set("store_page", "https://store.example.org/details?id={package}", nullptr));
  ASSERT_TRUE(s.Set("quillet", "org.example.quillet", nullptr));
  // {package} gives way to the game's own package.
  EXPECT_EQ(s.StorePage(StoreGame::Quillet), "https://store.example.org/details?id=org.example.quillet");
  // The language piece is added at the end only when a language is asked for. No
  // store_page_language is set here, so "&hl=" comes from the default.
  EXPECT_EQ(s.StorePage(StoreGame::Quillet, "pt-BR"), "https://store.example.org/details?id=org.example.quillet&hl=pt-BR");
  // Each game its own package.
  const std::vector<StoreGame> games = {StoreGame::Fenwary, StoreGame::FenwaryLite, StoreGame::Quillet,
                                        StoreGame::Drovenia, StoreGame::Perkasso, StoreGame::Wimbreth};
  std::vector<std::string> pages;
  for (StoreGame g : games) pages.push_back(s.StorePage(g));
  std::sort(pages.begin(), pages.end());
  // unique only drops equal neighbours, hence the sort before it. Getting the end back means no
  // two games share a page.
  EXPECT_EQ(std::unique(pages.begin(), pages.end()), pages.end());
}

TEST(LinkSettingsTest, AFileIsTakenWholeOrNotAtAll) {
  engine::test::TempFolder folder;
  const std::string good = (folder / "links.conf").string();
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before LoadFile reads it. It covers a comment, spaces round key and value, a blank line and an
  // entry with no spaces.
  std::ofstream(good) << "# the maker's pages\n  chat = https://chat.example.org/x  \n\nperkasso=org.example.p\n";
  LinkSettings s;
  std::string error;
  ASSERT_TRUE(s.LoadFile(good, &error)) << error;
  EXPECT_EQ(s.chat, "https://chat.example.org/x");
  EXPECT_EQ(s.perkasso, "org.example.p");

  const std::string bad = (folder / "bad.conf").string();
  // The first line is good and the second bad. Applying lines as they are read would leave the
  // video channel changed, so it is compared with the default below.
  std::ofstream(bad) << "video_channel = https://video.example.org/c\nstore_page = nowhere\n";
  LinkSettings t;
  EXPECT_FALSE(t.LoadFile(bad, &error));
  EXPECT_EQ(error, bad + ":2: 'store_page' must hold {package}, not 'nowhere'");
  EXPECT_EQ(t.videoChannel, LinkSettings().videoChannel);
  EXPECT_FALSE(t.LoadFile((folder / "missing.conf").string(), &error));
  // The same string still held the last message; it must be replaced, not added to.
  EXPECT_EQ(error, "cannot read '" + (folder / "missing.conf").string() + "'");
}

TEST(InstalledPackagesTest, ADesktopHasNoneUntilTold) {
  engine::World world;
  EXPECT_FALSE(InstalledPackages::Current().IsInstalled("com.example.chat"));
  // Names are compared whole: the longer "chatter" must not stand in for "chat", nor "com.example"
  // match as a prefix.
  InstalledPackages::Current().packages = {"com.example.chatter", "com.example.chat"};
  EXPECT_TRUE(InstalledPackages::Current().IsInstalled("com.example.chat"));
  EXPECT_FALSE(InstalledPackages::Current().IsInstalled("com.example"));
}

TEST(LinkSettingsTest, EachWorldHasItsOwnPlaceholders) {
  engine::World world;
  LinkSettings::Current().chat = "https://chat.example.org/mine";
  {
    engine::World other;
    // The inner world is the current one here and starts from the defaults. Once it ends, the
    // outer world's settings are current again, unchanged.
    EXPECT_EQ(LinkSettings::Current().chat, LinkSettings().chat);
  }
  EXPECT_EQ(LinkSettings::Current().chat, "https://chat.example.org/mine");
}

}  // namespace
}  // namespace platform::os
