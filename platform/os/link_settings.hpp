#pragma once
// Where the menu's links lead: the maker's chat server, social group, photo-sharing profile and
// video channel, and the store pages of the maker's other games. They are settings, never code:
// the defaults are placeholders under example.com, so nothing here can pass for the maker's own
// pages; the program reads the real ones from a `key = value` file or its command line.

#include <string>
#include <string_view>

#include "engine/core/world.hpp"

namespace platform::os {

// The maker's other games that have a store page.
enum class StoreGame { Fenwary, FenwaryLite, Quillet, Drovenia, Perkasso, Wimbreth };

struct LinkSettings {
  std::string chat = "https://example.com/placeholder/chat-invite";
  std::string socialGroup = "https://example.com/placeholder/social-group";
  std::string photoProfile = "https://example.com/placeholder/photo-profile";
  std::string videoChannel = "https://example.com/placeholder/video-channel";
  // The video the menu's video buttons hand over as their text.
  std::string video = "https://example.com/placeholder/video";
  // A game's store page: "{package}" stands for its package.
  std::string storePage = "https://example.com/placeholder/store/details?id={package}";
  // Added to a store page that asks for a page language: "{language}" stands for it.
  std::string storePageLanguage = "&hl={language}";
  // The store package of each game.
  std::string fenwary = "com.example.fenwary";
  std::string fenwaryLite = "com.example.fenwarylite";
  std::string quillet = "com.example.quillet";
  std::string drovenia = "com.example.drovenia";
  std::string perkasso = "com.example.perkasso";
  std::string wimbreth = "com.example.wimbreth";

  // The settings of the world running now (placeholders until the program sets them).
  static LinkSettings& Current();

  const std::string& Package(StoreGame game) const;
  // The game's store page; with a `language`, the page asks for that language.
  std::string StorePage(StoreGame game, std::string_view language = {}) const;

  // One setting by its file key: "chat", "social_group", "photo_profile", "video_channel", "video",
  // "store_page" (must hold "{package}"), "store_page_language" (must hold "{language}"), or a
  // game's package: "fenwary", "fenwary_lite", "quillet", "drovenia", "perkasso", "wimbreth".
  // A value is stored as it is; it may not be empty nor hold control characters. False, with the
  // reason in `error` (when given) and the settings unchanged, for an unknown key or a bad value.
  bool Set(std::string_view key, std::string_view value, std::string* error);

  // `key = value` lines as ReadSettingsFile reads them. Either every line is taken or none: on a
  // bad line the error names the file and the line and the settings stay as they were.
  bool LoadFile(const std::string& path, std::string* error);
};

// Holds a world's link settings.
class LinkSettingsSystem final : public engine::WorldSystem {
 public:
  explicit LinkSettingsSystem(engine::World&) {}
  LinkSettings settings;
};

inline LinkSettings& LinkSettings::Current() {
  return engine::World::Current().GetSystem<LinkSettingsSystem>().settings;
}

}  // namespace platform::os
