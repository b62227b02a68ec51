// carro: runs the game headless. It opens a scene and advances frames while it reads
// commands from a script, standard input or a terminal (see README.md).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_runner.hpp"
#include "app/counted_prefs_store.hpp"
#include "app/interrupt.hpp"
#include "app/line_editor.hpp"
#include "content/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_wav_writer.hpp"
#include "engine/core/application.hpp"
#include "engine/log/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"
#include "platform/ads/ad_network.hpp"
#include "platform/os/link_settings.hpp"
#include "platform/os/url_opener.hpp"

namespace {

constexpr const char* kUsage =
    "usage: carro [options]\n"
    "  --scene NAME        scene to open first (default Menu)\n"
    "  --prefs FILE        preferences store file (default: $XDG_DATA_HOME/carro/prefs.db,\n"
    "                      else ~/.local/share/carro/prefs.db)\n"
    "  --memory-store      keep preferences in memory only\n"
    "  --script FILE       read commands from FILE (\"-\": standard input)\n"
    "  --fps N             simulated frames per second (default 60)\n"
    "  --device-memory MB  the device's memory size (default 4096)\n"
    "  --language NAME     the device's system language (default English)\n"
    "  --seed N            seed of the game's random numbers\n"
    "  --quiet             no information lines on standard error (errors still show)\n"
    "  --debug             the game's debug lines on standard error as well\n"
    "  --ads-config FILE   the ad network's settings, key = value lines (app, banner,\n"
    "                      interstitial, rewarded, fill_delay)\n"
    "  --ad KEY=VALUE      one of those settings, over the file's\n"
    "  --audio-out FILE    write the whole mix of the run to FILE (16-bit WAV, 48 kHz stereo)\n"
    "  --links-config FILE the link addresses, key = value lines (chat, social_group,\n"
    "                      photo_profile, video_channel, video, store_page,\n"
    "                      store_page_language, fenwary, fenwary_lite, quillet, drovenia,\n"
    "                      perkasso, wimbreth)\n"
    "  --link KEY=VALUE    one of those settings, over the file's\n"
    "  --open-links        hand the links to the system's opener (xdg-open); without it\n"
    "                      they are only recorded (`state opened`)\n"
    "  --help, --version\n"
    "\n"
    "At a terminal the prompt edits lines, keeps a history beside the store and completes\n"
    "commands and targets with Tab; Ctrl-C stops a long wait, Ctrl-D or Ctrl-C at the prompt\n"
    "ends the session.\n";

constexpr const char* kDefaultScene = "Menu";
constexpr const char* kVersion = "0.1.0";

struct Options {
  std::string scene = kDefaultScene;
  std::string prefsFile;
  bool memoryStore = false;
  std::string script;
  long fps = 60;
  long deviceMemory = 4096;
  std::string language = "English";
  bool seeded = false;
  unsigned long long seed = 0;
  bool quiet = false;
  bool debug = false;
  std::string adsConfig;
  std::vector<std::pair<std::string, std::string>> ads;  // in the order given
  std::string audioOut;
  std::string linksConfig;
  std::vector<std::pair<std::string, std::string>> links;  // in the order given
  bool openLinks = false;
};

[[noreturn]] void Usage(const std::string& message) {
  std::fprintf(stderr, "carro: %s\n%s", message.c_str(), kUsage);
  std::exit(2);
}

long WholeNumber(const char* option, const char* text, long low, long high) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0 || v < low || v > high)
    Usage(std::string(option) + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return v;
}

// A setting given on the command line as KEY=VALUE.
std::pair<std::string, std::string> KeyValue(const char* option, std::string_view setting) {
  const std::size_t equals = setting.find('=');
  if (equals == std::string_view::npos) Usage(std::string(option) + " takes KEY=VALUE, not '" + app::Shown(setting) + "'");
  return {std::string(setting.substr(0, equals)), std::string(setting.substr(equals + 1))};
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Usage(app::Shown(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs(("\n" + app::CommandRunner::CommandList()).c_str(), stdout);
      std::exit(0);
    } else if (arg == "--version") {
      std::printf("carro %s\n", kVersion);
      std::exit(0);
    } else if (arg == "--scene") {
      o.scene = value();
    } else if (arg == "--prefs") {
      o.prefsFile = value();
      if (o.prefsFile.empty()) Usage("--prefs needs a file name");
    } else if (arg == "--memory-store") {
      o.memoryStore = true;
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--fps") {
      o.fps = WholeNumber("--fps", value(), 1, 1000);
    } else if (arg == "--device-memory") {
      o.deviceMemory = WholeNumber("--device-memory", value(), 1, 1 << 30);
    } else if (arg == "--language") {
      o.language = value();
    } else if (arg == "--seed") {
      const char* text = value();
      char* end = nullptr;
      errno = 0;
      o.seed = std::strtoull(text, &end, 10);
      // strtoull takes a sign and wraps a negative number round: only digits are a seed.
      if (end == text || *end != '\0' || errno != 0 || text[0] < '0' || text[0] > '9')
        Usage("--seed takes a whole number from 0 to 18446744073709551615");
      o.seeded = true;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--debug") {
      o.debug = true;
    } else if (arg == "--ads-config") {
      o.adsConfig = value();
    } else if (arg == "--ad") {
      o.ads.push_back(KeyValue("--ad", value()));
    } else if (arg == "--audio-out") {
      o.audioOut = value();
      if (o.audioOut.empty()) Usage("--audio-out needs a file name");
    } else if (arg == "--links-config") {
      o.linksConfig = value();
    } else if (arg == "--link") {
      o.links.push_back(KeyValue("--link", value()));
    } else if (arg == "--open-links") {
      o.openLinks = true;
    } else {
      Usage("unknown option '" + app::Shown(arg) + "'");
    }
  }
  if (o.memoryStore && !o.prefsFile.empty()) Usage("--prefs and --memory-store exclude each other");
  if (o.quiet && o.debug) Usage("--quiet and --debug exclude each other");
  return o;
}

// Settings from their file (when given), then each one given on the command line over it; a bad
// one is a usage error.
template <class Settings>
void ApplySettings(Settings& settings, const std::string& file, const char* option,
                   const std::vector<std::pair<std::string, std::string>>& given) {
  std::string error;
  if (!file.empty() && !settings.LoadFile(file, &error)) Usage(app::Shown(error));
  for (const auto& [key, value] : given)
    if (!settings.Set(key, value, &error))
      Usage(std::string(option) + " " + app::Shown(key) + "=" + app::Shown(value) + ": " + app::Shown(error));
}

// The folder of the store's file, for the history beside it; empty for a memory store.
std::filesystem::path HistoryFile(const std::filesystem::path& store) {
  return store.empty() ? std::filesystem::path() : store.parent_path() / "history";
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  // Quiet keeps the errors: a store moved aside or a save refused is never silent.
  if (options.quiet) engine::Log::SetStderrLevel(engine::LogLevel::Error);
  if (options.debug) engine::Log::SetStderrLevel(engine::LogLevel::Debug);

  engine::World world;
  world.Device().systemMemorySizeMB = static_cast<int>(options.deviceMemory);
  world.Device().systemLanguage = options.language;
  if (options.seeded) world.GetSystem<engine::Random>().SetSeed(options.seed);
  engine::Application::State().version = kVersion;

  // The ad network's ids come from the settings, never from the code: test ids unless told.
  platform::ads::AdSettings adSettings;
  ApplySettings(adSettings, options.adsConfig, "--ad", options.ads);
  platform::ads::AdNetwork::Current().SetSettings(adSettings);
  // The same for the link addresses: placeholders unless told.
  ApplySettings(platform::os::LinkSettings::Current(), options.linksConfig, "--link", options.links);
  // A run from a script or a test must not start a browser: links are only recorded unless asked.
  if (options.openLinks) platform::os::UrlOpener::Current().UseSystemOpener();

  // A script that cannot be read is a usage error before anything is opened.
  std::ifstream file;
  const bool fromFile = !options.script.empty() && options.script != "-";
  if (fromFile) {
    std::error_code ec;
    if (std::filesystem::is_directory(options.script, ec))
      Usage("--script: '" + app::Shown(options.script) + "' is a folder, not a script");
    file.open(options.script);
    if (!file) {
      std::fprintf(stderr, "carro: cannot read the script %s\n", app::Shown(options.script).c_str());
      return 2;
    }
  }

  const app::CountedPrefsStore* counted = nullptr;
  std::filesystem::path storeFile;
  if (!options.memoryStore) {
    storeFile =
        options.prefsFile.empty() ? engine::SqlitePrefsStore::DefaultPath() : std::filesystem::path(options.prefsFile);
    if (storeFile.empty()) {
      std::fputs("carro: no place for the preferences store: set HOME or XDG_DATA_HOME, or pass --prefs FILE\n",
                 stderr);
      return 1;
    }
    // Only the default store's folder is made: a folder named by hand and missing is a typo.
    if (!options.prefsFile.empty()) {
      const std::filesystem::path folder = storeFile.has_parent_path() ? storeFile.parent_path() : ".";
      std::error_code ec;
      if (!std::filesystem::is_directory(folder, ec))
        Usage("--prefs: the folder '" + app::Shown(folder.string()) + "' does not exist");
    }
    std::string error;
    auto store = engine::SqlitePrefsStore::Open(storeFile, &error);
    if (!store) {
      std::fprintf(stderr, "carro: cannot use the preferences store: %s\n", app::Shown(error).c_str());
      return 1;
    }
    auto wrapped = std::make_unique<app::CountedPrefsStore>(std::move(store));
    counted = wrapped.get();
    world.SetPrefs(std::move(wrapped));
  }

  // The run's sound goes to the file as it is mixed; the file is closed, and so complete, when
  // the program ends, a failed script included.
  engine::AudioWavWriter audioOut;
  if (!options.audioOut.empty()) {
    std::string error;
    if (!audioOut.Open(options.audioOut, engine::AudioSystem::kOutputChannels, engine::AudioSystem::kSampleRate,
                       &error)) {
      std::fprintf(stderr, "carro: cannot write the audio: %s\n", app::Shown(error).c_str());
      return 1;
    }
    world.GetSystem<engine::AudioSystem>().SetOutputTap(
        [&audioOut](std::span<const float> block) { audioOut.Write(block); });
  }

  content::RegisterAll(world);
  if (!world.HasScene(options.scene)) {
    std::string names;
    for (const std::string& name : world.SceneNames()) names += (names.empty() ? "" : ", ") + name;
    Usage("no scene named '" + app::Shown(options.scene) + "'; the scenes are " + names);
  }
  if (!world.LoadScene(options.scene)) return 1;
  // A first frame of no length starts the scene, so the first command sees it running.
  world.Step(0.0f);

  const bool interactive = options.script.empty() && isatty(STDIN_FILENO);
  app::CatchInterrupts();
  app::CommandRunner runner(world, static_cast<float>(options.fps), std::cout, std::cerr);
  runner.SetInteractive(interactive);
  runner.SetQuiet(options.quiet);
  int status = 0;
  if (interactive) {
    app::LineEditor editor("carro> ", HistoryFile(storeFile),
                           [&runner](std::string_view before, std::string_view word) {
                             return runner.Completions(before, word);
                           });
    // At a terminal a mistyped line is reported and the session goes on.
    status = runner.Run(editor, true);
  } else {
    status = runner.RunAll(fromFile ? static_cast<std::istream&>(file) : std::cin, false, false);
  }

  if (audioOut.IsOpen()) {
    world.GetSystem<engine::AudioSystem>().SetOutputTap({});
    if (!audioOut.Close()) {
      std::fprintf(stderr, "carro: the audio file %s is incomplete: %s\n", app::Shown(options.audioOut).c_str(),
                   app::Shown(audioOut.Error()).c_str());
      if (status == 0) status = 1;
    }
  }

  // Every write has returned by now: a failed one is told, whatever --quiet says.
  const int failed = counted ? counted->FailedWrites() : 0;
  if (failed > 0) {
    std::fprintf(stderr, "carro: %d save%s failed: the preferences store did not keep %s\n", failed,
                 failed == 1 ? "" : "s", failed == 1 ? "it" : "them");
    if (status == 0) status = 1;
  }
  return status;
}
