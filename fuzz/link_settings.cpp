// The link settings file, as the program loads it with --links-config: the input is the file.
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/os/link_settings.hpp"
#include "platform/os/settings_file.hpp"

namespace fuzz::link_settings {

// The input either loads, and then each address must be usable text, or is refused with an error
// that starts with the file's path and a colon.
int Run(const std::uint8_t* data, std::size_t size) {
  const std::string& path = InputFile("links", data, size);
  platform::os::LinkSettings settings;
  std::string error;
  if (settings.LoadFile(path, &error)) {
    // Going through pointers applies one check to each field without copying the strings.
    for (const std::string* value : {&settings.chat, &settings.socialGroup, &settings.photoProfile, &settings.videoChannel,
                                     &settings.storePage, &settings.storePageLanguage, &settings.quillet})
      Check(!value->empty() && !platform::os::HasControlCharacter(*value), "every address taken is text without controls");
    Check(settings.storePage.find("{package}") != std::string::npos, "the store page holds its package");
    // Tests the finished address rather than the template: the text the file gave as quillet must
    // appear in it whole.
    Check(settings.StorePage(platform::os::StoreGame::Quillet, "pt-BR").find(settings.quillet) != std::string::npos,
          "a store page carries its game's package");
  } else {
    // A default object shows what settings held before the load, since both start out the same.
    const platform::os::LinkSettings fresh;
    Check(settings.chat == fresh.chat && settings.storePage == fresh.storePage, "a refused file leaves the settings as they were");
    Check(error.starts_with(path + ":"), "the error names the file and the line");
  }
  return 0;
}

}  // namespace fuzz::link_settings
