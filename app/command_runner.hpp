#pragma once
// Reads the program's commands, one a line, and plays them on the current world: advance
// time, press and drag widgets, hold input axes, print the game's state.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
class Widget;
}  // namespace engine

namespace app {

class CommandRunner {
 public:
  // `out` gets what commands print, `err` the "carro: line N: ..." messages.
  CommandRunner(engine::World& world, float fps, std::ostream& out, std::ostream& err);

  enum class Result { Continue, Quit, Failed };
  // One line; `lineNumber` is for messages.
  Result RunLine(std::string_view line, int lineNumber);
  // Every line of `in` until `quit`, the end, or (unless keepGoing) a bad line.
  // Returns the program's exit status: 0, or 1 after a bad line. With `prompt`, shows
  // "carro> " before each line.
  int RunAll(std::istream& in, bool prompt, bool keepGoing);

 private:
  Result Fail(const std::string& message);
  Result Advance(long long frames);
  Result Ads(const std::string& what, const std::string& rest);
  // The widget a command aims at: a binding label ("GameController.EntrarCarro", with `arg`
  // the fixed argument it must carry when given) or an object's name.
  engine::Widget* Target(std::string_view target, const std::string* arg, std::string& why);

  engine::World& world_;
  float fps_;
  std::ostream& out_;
  std::ostream& err_;
  int line_ = 0;
};

// Splits a command line into words; "#" starts a comment. `rest` gets the raw text after
// the first `keep` words (for `type`, whose text may hold spaces).
std::vector<std::string> SplitCommand(std::string_view line, std::size_t keep, std::string* rest);

}  // namespace app
