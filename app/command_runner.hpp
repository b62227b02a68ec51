#pragma once
// Reads the program's commands, one a line, and plays them on the current world: advance
// time, press and drag widgets, hold input axes, print the game's state. The commands are one
// table: the dispatcher, `help`, the usage errors and the completion all read its rows.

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

// Where the lines come from: a stream, or the line editor at a terminal.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line, without its end; false at the end of the input or when reading was cut off
  // by Ctrl-C.
  virtual bool Next(std::string& line) = 0;
};

class CommandRunner {
 public:
  // `out` gets what commands print, `err` the "carro: line N: ..." messages.
  CommandRunner(engine::World& world, float fps, std::ostream& out, std::ostream& err);

  // At a terminal: Ctrl-C stops the `wait` or `frames` under way instead of the program, and a
  // long one shows its progress on `out`.
  void SetInteractive(bool interactive) { interactive_ = interactive; }
  // No warning lines (a value clamped to its range); errors still show.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

  // Interrupted: Ctrl-C (SIGINT) came while not at a terminal.
  enum class Result { Continue, Quit, Failed, Interrupted };
  // One line; `lineNumber` is for messages.
  Result RunLine(std::string_view line, int lineNumber);
  // Every line until `quit`, the end, or (unless keepGoing) a bad line. Returns the program's
  // exit status: 0, 1 after a bad line, 130 after SIGINT outside a terminal. With `prompt`,
  // shows "carro> " before each line.
  int RunAll(std::istream& in, bool prompt, bool keepGoing);
  int Run(LineSource& lines, bool keepGoing);

  // Words that may stand where `word` is being typed, `before` being the line before it:
  // command names first, then each command's own (targets on screen, state keys, ...).
  std::vector<std::string> Completions(std::string_view before, std::string_view word) const;

  // The commands, one a line with a short description, as `help` prints them.
  static std::string CommandList();

  struct Args;
  struct Command;
  // The rows of the command table, in the order `help` lists them.
  static const std::vector<Command>& Commands();

 private:
  Result Fail(const std::string& message);
  void Warn(const std::string& message);
  // Advances frame by frame; `what` and `seconds` name the run in its progress line.
  Result Advance(long long frames, const char* what);

  Result Quit(const Args& a);
  Result Help(const Args& a);
  Result Wait(const Args& a);
  Result Frames(const Args& a);
  Result Tap(const Args& a);
  Result Hold(const Args& a);
  Result Release(const Args& a);
  Result Slide(const Args& a);
  Result Toggle(const Args& a);
  Result Type(const Args& a);
  Result Drag(const Args& a);
  Result Finger(const Args& a);
  Result Touch(const Args& a);
  Result Axis(const Args& a);
  Result Tilt(const Args& a);
  Result Button(const Args& a);
  Result State(const Args& a);
  Result Widgets(const Args& a);
  Result Texts(const Args& a);
  Result Pref(const Args& a);
  Result Ads(const Args& a);
  Result Map(const Args& a);
  // Pointer down or up on a target, for hold and release.
  Result Pointer(const Args& a, bool down);

  // The widget a command aims at: a binding label ("GameController.EntrarCarro", with `arg`
  // the fixed argument it must carry when given) or an object's name.
  engine::Widget* Target(std::string_view target, const std::string* arg, std::string& why);

  engine::World& world_;
  float fps_;
  std::ostream& out_;
  std::ostream& err_;
  int line_ = 0;
  bool interactive_ = false;
  bool quiet_ = false;
};

// Splits a command line into words; "#" starts a comment. `rest` gets the raw text after
// the first `keep` words (for `type`, whose text may hold spaces).
std::vector<std::string> SplitCommand(std::string_view line, std::size_t keep, std::string* rest);

// A token of the input as messages echo it: control bytes escaped (\x1b), cut after 80 bytes.
std::string Shown(std::string_view token);

}  // namespace app
