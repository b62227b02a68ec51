/*
 * Gives the fuzz targets their common ground: a started game world, the input as numbers, text or
 * a file, and checks on what the command runner printed. A broken property ends in Check, which
 * aborts the process, so code after a Check may rely on what it tested.
 */
#include "fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "app/command_runner.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace fuzz {

std::string_view SceneFor(std::uint8_t pick) {
  static constexpr std::array<std::string_view, 3> kScenes = {content::kMenu, content::kMapaNovo,
                                                              content::kCenaTesteCarro};
  // The remainder makes every byte a valid pick: 7 % 3 is 1, the second scene.
  return kScenes[pick % kScenes.size()];
}

std::unique_ptr<engine::World> GameWorld(std::string_view scene, std::unique_ptr<engine::PrefsStore> prefs) {
  auto world = std::make_unique<engine::World>();
  // The store goes in before content is registered and the scene loaded, so both already see the
  // given preferences.
  if (prefs) world->SetPrefs(std::move(prefs));
  content::RegisterAll(*world);
  Check(world->LoadScene(scene), "the game's own scenes load");
  world->Step(0.0f);
  return world;
}

bool AdvancesLong(std::string_view line, float fps, double mostFrames) {
  const std::vector<std::string> w = app::SplitCommand(line, 0, nullptr);
  if (w.size() < 2 || (w[0] != "wait" && w[0] != "frames")) return false;
  const double n = std::strtod(w[1].c_str(), nullptr);
  // At 60 fps with a limit of 120, "wait 2" is 120 frames and passes, while "wait 2.5" is 150 and
  // is long. A word that is no number reads as 0 and passes.
  return !(n * (w[0] == "wait" ? fps : 1.0) <= mostFrames);  // a NaN counts as long
}

int ErrorLines(const std::string& err) {
  Check(err.empty() || err.back() == '\n', "messages are whole lines");
  int errors = 0;
  std::size_t at = 0;
  while (at < err.size()) {
    // The check above guarantees a closing newline, so the search always succeeds and end + 1
    // moves on.
    const std::size_t end = err.find('\n', at);
    const std::string_view line = std::string_view(err).substr(at, end - at);
    Check(line.starts_with("carro: line "), "every message says its line");
    for (const char c : line)
      Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a message shows no raw control byte");
    if (line.find(": warning: ") == std::string_view::npos) ++errors;
    at = end + 1;
  }
  return errors;
}

std::uint32_t Reader::Word() {
  std::uint32_t w = 0;
  // The first byte is the highest: 01 02 03 04 gives 0x01020304, and an input ending after 01 02
  // gives 0x01020000.
  for (int i = 0; i < 4; ++i) w = (w << 8) | Byte();
  return w;
}

std::string Reader::Bytes(std::size_t most) {
  std::string out;
  while (out.size() < most && !Empty()) out.push_back(static_cast<char>(Byte()));
  return out;
}

std::string Reader::Rest() { return Bytes(size_ - at_); }

const std::string& InputFile(const char* tag, const std::uint8_t* data, std::size_t size) {
  // Map entries keep their place when others are added, so a returned path stays valid as new tags
  // come in.
  static std::map<std::string, std::string> paths;
  auto it = paths.find(tag);
  if (it == paths.end()) {
    std::string p = (std::filesystem::temp_directory_path() / (std::string("carro-fuzz-") + tag + "-XXXXXX")).string();
    const int fd = mkstemp(p.data());
    Check(fd >= 0, "a temporary file can be made");
    close(fd);
    // Registered once, with the first path. The map is built before this, so at exit the handler
    // runs before the map is destroyed.
    if (paths.empty()) std::atexit([] {
      for (const auto& [t, path] : paths) std::remove(path.c_str());
    });
    it = paths.emplace(tag, p).first;
  }
  // Opening with "wb" empties the file, so a short input keeps no tail of a longer one before it.
  std::FILE* f = std::fopen(it->second.c_str(), "wb");
  Check(f != nullptr, "the temporary file can be written");
  if (size > 0) Check(std::fwrite(data, 1, size, f) == size, "the temporary file takes the input");
  std::fclose(f);
  return it->second;
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: this input breaks a property: %s\n", property);
  std::abort();
}

}  // namespace fuzz
