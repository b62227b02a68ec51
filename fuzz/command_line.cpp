// One line of the program's commands, as typed at the prompt or read from a script, played on one of
// the game's scenes. The first byte picks the scene; the rest, up to a line break, is the line.
#include <sstream>
#include <string>
#include <vector>

#include "app/command_runner.hpp"
#include "engine/core/world.hpp"
#include "fuzz/fuzz_support.hpp"

namespace fuzz::command_line {
namespace {

constexpr float kFps = 60.0f;

// Words hold no separator and never start a comment; with `keep`, no more than keep words come
// before the rest, and the rest (text as typed, a leading "#" included) has nothing to trim at
// either end.
void CheckSplit(std::string_view line) {
  for (std::size_t keep = 0; keep < 4; ++keep) {
    std::string rest;
    const std::vector<std::string> words = app::SplitCommand(line, keep, &rest);
    for (const std::string& w : words) {
      Check(!w.empty(), "no word is empty");
      Check(w.find_first_of(" \t\r") == std::string::npos, "no word holds a separator");
      Check(w.front() != '#', "no word starts a comment");
    }
    Check(rest.empty() || words.size() == keep, "the rest comes only after the kept words");
    Check(rest.empty() || (rest.back() != ' ' && rest.back() != '\t' && rest.back() != '\r'),
          "the rest is trimmed at its end");
    Check(rest.empty() || (rest.front() != ' ' && rest.front() != '\t' && rest.front() != '\r'),
          "the rest starts at its first character");
  }
}

}  // namespace

int Run(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view line = Text(data + 1, size - 1);
  line = line.substr(0, line.find('\n'));
  CheckSplit(line);
  if (AdvancesLong(line, kFps, 120)) return 0;

  auto world = GameWorld(SceneFor(data[0]));
  std::ostringstream out, err;
  app::CommandRunner runner(*world, kFps, out, err);

  // Completion of the line's last word, as the prompt offers it.
  const std::size_t cut = line.find_last_of(" \t") == std::string_view::npos ? 0 : line.find_last_of(" \t") + 1;
  const std::string_view word = line.substr(cut);
  const std::vector<std::string> offered = runner.Completions(line.substr(0, cut), word);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    Check(offered[i].starts_with(word), "every completion goes on from the word typed");
    Check(i == 0 || offered[i - 1] < offered[i], "completions are sorted, each once");
  }

  const app::CommandRunner::Result result = runner.RunLine(line, 7);
  const int errors = ErrorLines(err.str());
  if (result == app::CommandRunner::Result::Failed) {
    Check(errors == 1, "a refused line says why, once");
    Check(err.str().find("carro: line 7: ") != std::string::npos, "a refused line says where");
  } else {
    Check(errors == 0, "a line that goes through prints no error");
  }
  // The frame after the command plays what it set going.
  world->Step(1.0f / kFps);
  return 0;
}

}  // namespace fuzz::command_line
