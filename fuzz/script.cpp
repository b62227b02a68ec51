// A whole script of the program's commands, read as the program reads a file or its prompt, on one of
// the game's scenes. The first byte picks the scene and whether the prompt is shown; the rest is the
// script. Advances are kept short so that an input plays in milliseconds.
#include <algorithm>
#include <sstream>
#include <string>

#include "app/command_runner.hpp"
#include "engine/core/world.hpp"
#include "fuzz/fuzz_support.hpp"

namespace fuzz::script {

constexpr float kFps = 60.0f;

int Run(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const std::string_view text = Text(data + 1, size - 1);

  // A long advance becomes an empty line, so that the others keep their numbers.
  std::string script;
  int lines = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (!AdvancesLong(line, kFps, 30)) script += line;
    if (end < text.size()) script += '\n';
    at = end + 1;
    if (++lines > 200) break;  // enough lines to mix every command
  }

  auto world = GameWorld(SceneFor(pick));
  std::istringstream in(script);
  std::ostringstream out, err;
  app::CommandRunner runner(*world, kFps, out, err);
  const bool prompt = (pick & 0x80) != 0;
  const int status = runner.RunAll(in, prompt, prompt);
  Check(status == 0 || status == 1, "the exit status is 0 or 1");
  const int errors = ErrorLines(err.str());
  if (!prompt) Check(status == (errors > 0 ? 1 : 0) && errors <= 1, "a script stops at its first bad line, with status 1");
  return 0;
}

}  // namespace fuzz::script
