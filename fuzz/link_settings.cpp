// The link settings file, as the program loads it with --links-config: the input is the file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/os/link_settings.hpp"
#include "platform/os/settings_file.hpp"

namespace fuzz::link_settings {
namespace {

// One file for the whole run, in the temporary folder, removed at exit.
const std::string& FilePath() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "carro-fuzz-links-XXXXXX").string();
    const int fd = mkstemp(p.data());
    Check(fd >= 0, "a temporary file can be made");
    close(fd);
    static const std::string removeAtExit = p;
    std::atexit([] { std::remove(removeAtExit.c_str()); });
    return p;
  }();
  return path;
}

}  // namespace

int Run(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FilePath();
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "the temporary file can be written");
    if (size > 0) Check(std::fwrite(data, 1, size, f) == size, "the temporary file takes the input");
    std::fclose(f);
  }
  platform::os::LinkSettings settings;
  std::string error;
  if (settings.LoadFile(path, &error)) {
    for (const std::string* value : {&settings.chat, &settings.socialGroup, &settings.photoProfile, &settings.videoChannel,
                                     &settings.storePage, &settings.storePageLanguage, &settings.quillet})
      Check(!value->empty() && !platform::os::HasControlCharacter(*value), "every address taken is text without controls");
    Check(settings.storePage.find("{package}") != std::string::npos, "the store page holds its package");
    Check(settings.StorePage(platform::os::StoreGame::Quillet, "pt-BR").find(settings.quillet) != std::string::npos,
          "a store page carries its game's package");
  } else {
    const platform::os::LinkSettings fresh;
    Check(settings.chat == fresh.chat && settings.storePage == fresh.storePage, "a refused file leaves the settings as they were");
    Check(error.starts_with(path + ":"), "the error names the file and the line");
  }
  return 0;
}

}  // namespace fuzz::link_settings
