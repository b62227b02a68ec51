/*
 * Drives a running game from lines of text. Each line is split into words, looked up in a static
 * table of commands, checked against that command's argument counts and passed to the handler its
 * row points to; the handler answers with a Result that tells the reading loop whether to go on,
 * stop or fail. Handlers that press a widget first resolve it with Target and then ask
 * WhyPressMisses whether a finger would get there, so the script cannot do what a player could
 * not. Game time moves in fixed steps of 1/fps, in Advance and in a timed drag. Text from the
 * script is escaped before it goes into a message.
 */
#include "app/command_runner.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>
#include <set>

#include "app/game_map.hpp"
#include "app/game_state.hpp"
#include "app/interrupt.hpp"
#include "engine/core/application.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_cover.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/touch_screen.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_hint.hpp"
#include "engine/ui/widget_registry.hpp"
#include "platform/ads/ad_network.hpp"
#include "platform/navigation/map_picture.hpp"

namespace app {

// Tells RunLine what to do with whatever follows the first argument: cut it into words, dropping a
// trailing # comment, or keep it as one string exactly as typed.
enum class Split { Words, Text };
// Which list Completions offers for the command's arguments.
enum class Completes { Nothing, Commands, Targets, StateKeys, AdsWords };

// What a handler receives. The command is held by reference, which is sound because rows live in
// the static table for the whole run. RunLine has already checked the number of words against
// minArgs and maxArgs, so a handler may index up to minArgs - 1 without looking.
struct CommandRunner::Args {
  const Command& command;
  // The words after the command's name; for a command that takes text, the first word and then
  // the rest of the line as it was typed.
  std::vector<std::string> words;
};

// One row of the command table. The string_views own nothing, so they must point at text that
// outlives the table, as string literals do.
struct CommandRunner::Command {
  std::string_view name;
  std::string_view arguments;  // as the usage line shows them
  // Both limits count the words after the command's name. For a command split as Text the rest of
  // the line counts as one word, however many spaces it holds.
  std::size_t minArgs;
  std::size_t maxArgs;
  Split split;
  Completes completes;
  std::string_view summary;  // one line for `help`
  std::string_view details;  // for `help NAME`
  std::string_view example;
  // The handler, a pointer to a member of CommandRunner; RunLine calls it on itself once the
  // argument count is right.
  Result (CommandRunner::*run)(const Args&);
};

namespace {

// Stands for "no upper limit" in maxArgs: no word count can exceed the largest size_t, so the "too
// many arguments" test never fires.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// The longest stretch one command may advance: a day of game at the chosen rate. More is
// surely a typo, and it would hold the program for a long time.
constexpr double kMaxSeconds = 24.0 * 3600.0;
// A finger does not drag for longer than this; more is surely a typo.
constexpr double kMaxDragSeconds = 60.0;
// Past this much wall time a wait at a terminal says how far it has come.
constexpr double kProgressAfterSeconds = 2.0;
// Wording for error messages; the limit itself is enforced in ParseFloat with FLT_MAX, so the two
// have to be changed together.
constexpr const char* kFloatRange = "-3.4e38 to 3.4e38";
// Counted in bytes before escaping. A control byte grows to four characters, so the text shown can
// be longer than this.
constexpr std::size_t kShownBytes = 80;

using Result = CommandRunner::Result;
using Command = CommandRunner::Command;

// The name alone when the command takes no arguments, so that no blank trails after it.
std::string Usage(const Command& c) {
  return std::string(c.name) + (c.arguments.empty() ? "" : " " + std::string(c.arguments));
}

// The whole text must be a number: strtod stops at the first character it cannot use, so "2.5s"
// leaves end at the "s" and is refused. errno is cleared first because strtod sets it on a range
// error but never resets it; "1e999" is refused that way, and isfinite turns away "inf" and "nan",
// which strtod accepts. out may be written even when the answer is false.
bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// A number as the game keeps it: a float, so nothing past the float range.
bool ParseFloat(const std::string& text, float& out) {
  double v = 0;
  // The range is tested while the value is still a double, since converting a double beyond the
  // float range is undefined. On failure out keeps its old value.
  if (!ParseDouble(text, v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(v);
  return true;
}

// Base 10 only, and the same whole-text rule as ParseDouble: "10.5" stops at the point and is
// refused, and a number too large for long long is caught through errno.
bool ParseLong(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && errno == 0;
}

std::string Quoted(std::string_view token) { return "'" + Shown(token) + "'"; }

// Control bytes of a message, escaped: a script's bytes never reach the terminal raw.
std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Taken as unsigned so that bytes from 0x80 up do not turn negative and pass for control
    // characters in the comparison with 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls written as UTF-8 (U+0080..U+009F) steer some terminals as well.
    const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F || c1) {
      // For a two-byte C1 control the index moves on to the second byte, which is the code itself:
      // C2 85 comes out as \x85, and the second byte is not visited again. An escape byte comes
      // out as \x1b.
      const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : c;
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Any object of that name in the loaded scenes, active or not (for clear messages).
engine::GameObject* AnyObjectNamed(engine::World& world, std::string_view name) {
  // Objects waiting to be destroyed are passed over, as they are about to go. The pointer returned
  // still belongs to the scene, so use it at once and do not keep it across a frame.
  for (engine::Scene* scene : world.LoadedScenes())
    for (const auto& go : scene->Objects())
      if (go->name == name && !go->DestroyPending()) return go.get();
  return nullptr;
}

// The rule a scene keeps beside a control, " (it shows only when ...)", or "" when it keeps none.
std::string HintOf(const engine::GameObject& go, bool shown) {
  // The caller picks the rule: shown asks when the object is visible, otherwise when it can be
  // used. An object without a hint, or with that rule left blank, adds nothing to the message.
  const engine::WidgetHint* hint = go.GetComponent<engine::WidgetHint>();
  if (!hint) return "";
  const std::string& rule = shown ? hint->shownWhen : hint->interactableWhen;
  return rule.empty() ? "" : (shown ? " (it shows only when " : " (it works only when ") + rule + ")";
}

// Why an object is off screen: itself hidden, or the first hidden object above it, each with the
// rule the scene keeps for it.
std::string WhyHidden(const engine::GameObject& go) {
  std::string why = Quoted(go.name) + " is inactive";
  // The object's own rule matters only if it is switched off itself. If it is on, something above
  // it hides it, and the loop below names that.
  if (!go.ActiveSelf()) why += HintOf(go, true);
  // Climbs from the parent towards the root and stops at the nearest one switched off, giving for
  // example "'A' is inactive, inside 'B', inactive too" followed by B's rule.
  for (const engine::Transform* t = go.transform().Parent(); t; t = t->Parent())
    if (!t->gameObject().ActiveSelf())
      return why + ", inside " + Quoted(t->gameObject().name) + ", inactive too" + HintOf(t->gameObject(), true);
  return why;
}

// A widget anywhere in the loaded scenes, shown or not, bound to the label (with that argument).
const engine::Widget* AnyWidgetBound(engine::World& world, std::string_view label, const std::string* arg) {
  // Goes through the scene objects and their live events instead of the registry's list of widgets
  // on screen, so a widget on a hidden panel can still be named in a message. A null arg accepts a
  // binding with any fixed argument; otherwise the argument must match as text.
  for (engine::Scene* scene : world.LoadedScenes())
    for (const auto& go : scene->Objects()) {
      if (go->DestroyPending()) continue;
      for (const engine::Widget* w : go->GetComponents<engine::Widget>())
        for (const engine::WidgetEvent& e : w->Events())
          for (const engine::BindingInfo& b : e.event->Bindings())
            if (b.label == label && (!arg || engine::BindingArgText(b.fixedArg) == *arg)) return w;
    }
  return nullptr;
}

// Why a finger on the widget would not reach it now: an ad over the whole screen, or another
// widget over it. "" when it would.
std::string WhyPressMisses(engine::Widget& widget) {
  // Asks the UI where a press aimed at this object would land. Callers treat any text returned as
  // a reason to refuse, and an empty string as leave to go on.
  const engine::PressLanding landing = engine::UiEvents::Landing(widget.gameObject());
  // The full-screen cover is looked at first, since it stops presses whatever lies beneath. The
  // ending depends on the ad network: with nothing showing there any more the ad needs just one
  // more frame, otherwise the message names the commands that end it.
  if (!landing.screenCover.empty())
    return "an ad is on show (" + landing.screenCover + "): the game takes no press until it has closed" +
           (platform::ads::AdNetwork::Current().Showing() == "none" ? "; it is closing, and leaves the screen at the next frame"
            : platform::ads::AdNetwork::Current().Showing() == "rewarded" ? " (ads reward, ads close)"
                                                                            : " (ads close)");
  // Names the object that would take the press instead. When nothing at all was hit there is no
  // name to give, and the function lets the press through.
  if (!landing.reachesTarget && landing.object)
    return Quoted(widget.gameObject().name) + " is covered by " + Quoted(landing.object->name);
  return "";
}

// The axes the game reads as a stick, -1 to 1; the mouse axes are deltas of any size.
bool AxisRange(std::string_view name, float& low, float& high) {
  // For other axes the answer is false and low and high stay as the caller set them, which Axis
  // relies on for its default of the whole float range.
  if (name != "Horizontal" && name != "Vertical") return false;
  low = -1.0f;
  high = 1.0f;
  return true;
}

}  // namespace

// Makes a token fit to print: cut to a bounded length, then escaped. Cutting comes first so that
// an escape such as \x1b is never split in half.
std::string Shown(std::string_view token) {
  bool cut = false;
  if (token.size() > kShownBytes) {
    // Indexing token[end] is in bounds because the token is longer than the limit. If a two-byte
    // character sits at bytes 79 and 80, token[80] is a continuation byte, so end steps back to 79
    // and the character is dropped whole.
    std::size_t end = kShownBytes;
    // Not inside a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80) --end;
    token = token.substr(0, end);
    cut = true;
  }
  return Escaped(token) + (cut ? "..." : "");
}

// Adding a command is one row here and its handler.
const std::vector<Command>& CommandRunner::Commands() {
  using R = CommandRunner;
  // Built once, on first use, and never changed afterwards, so pointers and references to its rows
  // stay valid. The order here is the order help prints. Names must be unique, as FindCommand
  // stops at the first match, and the argument limits must agree with what each handler indexes.
  static const std::vector<Command> table = {
      {"help", "[COMMAND]", 0, 1, Split::Words, Completes::Commands, "list the commands, or one command's arguments",
       "Without a name, every command with a line on what it does; with one, its arguments and an example.",
       "help tap", &R::Help},
      {"wait", "SECONDS", 1, 1, Split::Words, Completes::Nothing, "advance game time by SECONDS, frame by frame",
       "SECONDS from 0 to 86400 (a day of game). At a terminal Ctrl-C stops it at the frame it reached,\n"
       "and a wait longer than two seconds of real time shows how far it has come.",
       "wait 2.5", &R::Wait},
      {"frames", "N", 1, 1, Split::Words, Completes::Nothing, "advance N frames",
       "N is a whole number from 0 to a day of frames at the chosen --fps (5184000 at 60). Ctrl-C and the\n"
       "progress line as for wait.",
       "frames 10", &R::Frames},
      {"tap", "TARGET [ARG]", 1, 2, Split::Words, Completes::Targets, "press and release a button",
       "TARGET is an object's name or a binding label such as GameController.AbrirPortasCarro: the first\n"
       "widget on screen bound to it. ARG picks the binding with that fixed argument.",
       "tap GameController.AbrirPortasCarro 1", &R::Tap},
      {"hold", "TARGET", 1, 1, Split::Words, Completes::Targets, "pointer down on a widget (until release)",
       "The widget stays pressed across waits, as a finger on a touch button.", "hold BntAcelerar", &R::Hold},
      {"release", "TARGET", 1, 1, Split::Words, Completes::Targets, "pointer up on a widget", "", "release BntAcelerar",
       &R::Release},
      {"slide", "TARGET VALUE", 2, 2, Split::Words, Completes::Targets, "set a slider (notifies as a drag would)",
       "A value outside the slider's range is clamped to it, with a warning that names the range.",
       "slide GameController.AbrirPortaMala 1", &R::Slide},
      {"toggle", "TARGET on|off", 2, 2, Split::Words, Completes::Targets, "set a toggle", "",
       "toggle GameController.PlayerDanceOnOF on", &R::Toggle},
      {"type", "TARGET TEXT", 2, 2, Split::Text, Completes::Targets, "type into an input field and end the edit",
       "TEXT is the rest of the line, spaces and all; a # in it is typed, not a comment.", "type CorCarroHex #FF8000",
       &R::Type},
      {"drag", "TARGET DX DY [SECONDS]", 3, 4, Split::Words, Completes::Targets,
       "drag across a widget by DX, DY pixels",
       "Without SECONDS the finger moves at once, in one step. With SECONDS (0 to 60) the drag takes that\n"
       "long: one step a frame, the game running between them, so a quick swipe and a slow pull differ.",
       "drag CarrosselRodas -150 0 0.1", &R::Drag},
      {"finger", "ID down|move|up ...", 2, 4, Split::Words, Completes::Targets,
       "a finger on the touch screen: put down, moved, lifted",
       "finger ID down TARGET | finger ID down X Y | finger ID move DX DY | finger ID up\n"
       "ID 0 to 9 tells fingers apart; several can be down at once and each stays down across waits.\n"
       "down lands on the centre of TARGET (any object on screen by name) or at the screen pixel X Y\n"
       "(origin bottom-left) and presses what is drawn there; move slides it by DX DY pixels (the\n"
       "first move begins a drag of what it pressed); up lifts it (a click when it did not drag).",
       "finger 0 down Joystick", &R::Finger},
      {"touch", "TARGET X Y [DX DY]", 3, 5, Split::Words, Completes::Targets,
       "put a finger on a widget at a point, maybe drag it, let go",
       "X and Y are fractions of the widget's width and height from its lower-left corner, 0 to 1 (a colour\n"
       "box is pressed where the colour is). With DX DY the finger then drags that many pixels; without,\n"
       "it taps there.",
       "touch CorCarroSV 0.25 0.75", &R::Touch},
      {"axis", "NAME VALUE", 2, kAny, Split::Words, Completes::Nothing,
       "hold an input axis (Horizontal, Vertical, Mouse X, Mouse Y)",
       "Horizontal and Vertical take -1 to 1 (a value past that is clamped, with a warning); the mouse\n"
       "axes any number in the float range. The axis keeps its value until it is given another.",
       "axis Vertical 1", &R::Axis},
      {"tilt", "[X Y Z]", 0, 3, Split::Words, Completes::Nothing, "the phone's accelerometer, in g",
       "With three numbers from -4 to 4 (past that clamped, with a warning), the phone held in landscape\n"
       "reads them until told otherwise: x to its right edge, y to its top edge, z out of its back. Flat on\n"
       "its back it reads 0 0 -1. With the tilt control scheme, x steers. Without numbers, the reading.",
       "tilt 0.3 0 -0.95", &R::Tilt},
      {"button", "NAME down|up", 2, kAny, Split::Words, Completes::Nothing, "an input button (Jump)",
       "NAME may hold spaces (\"Slow Motion\"): the last word is down or up, the others the name.",
       "button Jump down", &R::Button},
      {"state", "[--json] [KEY...]", 0, kAny, Split::Words, Completes::StateKeys,
       "the game's state as key=value lines",
       "With keys, only those, in that order; with --json, one JSON object on one line.",
       "state speed gear rpm", &R::State},
      {"widgets", "", 0, 0, Split::Words, Completes::Nothing,
       "the widgets on screen: name, kind, interactable, value, bindings",
       "A slider shows its range and whether it takes whole numbers; a binding that acts on another\n"
       "object names it after \"on\".",
       "widgets", &R::Widgets},
      {"texts", "", 0, 0, Split::Words, Completes::Nothing, "the texts on screen: object and words shown",
       "A button's or a toggle's caption goes by the control's name. Texts under hidden panels are\n"
       "left out.",
       "texts", &R::Texts},
      {"pref", "KEY [int|float|text]", 1, 2, Split::Words, Completes::Nothing, "a stored preference",
       "Without a type, the type it was stored with.", "pref carro", &R::Pref},
      {"ads", "[fill on|off | fail MESSAGE | reward | close]", 0, 2, Split::Text, Completes::AdsWords,
       "the ad network: what it holds, and playing its side",
       "ads                 requests, what is loaded, what is showing\n"
       "ads fill on|off     whether new requests fill (off: they fail with \"No fill\")\n"
       "ads fail MESSAGE    fail the pending rewarded-video request with MESSAGE\n"
       "ads reward          the rewarded video on show is watched to the end\n"
       "ads close           the ad on show is closed without a reward",
       "ads reward", &R::Ads},
      {"map", "FILE", 1, 1, Split::Words, Completes::Nothing, "draw the full map to FILE (.svg or .png)",
       "Seen from above, north up: the ground and its walls, the roads and crossroads, the named obstacles\n"
       "and zones, the route to the navigation target, the car (red) and the character (blue) pointing\n"
       "where they face, and the map cursor (a yellow ring). FILE ends in .svg or .png.",
       "map mapa.png", &R::Map},
      {"quit", "", 0, 0, Split::Words, Completes::Nothing, "end the session (Ctrl-D does too)", "", "quit", &R::Quit},
  };
  return table;
}

// An exact, case-sensitive match; null when there is none. The pointer leads into the static table
// and needs no freeing.
static const Command* FindCommand(std::string_view name) {
  for (const Command& c : CommandRunner::Commands())
    if (c.name == name) return &c;
  return nullptr;
}

// Splits at blanks, tabs and carriage returns, the last so that files with CRLF endings work. With
// rest given, the first keep words are split off and what remains goes there uncut apart from
// trailing blanks; without it, keep has no effect and the whole line is split. rest is left alone
// when the line has no more than keep words.
std::vector<std::string> SplitCommand(std::string_view line, std::size_t keep, std::string* rest) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    // The rest of the line is text as typed: a hex colour's "#" is no comment there.
    if (rest && words.size() == keep) {
      std::string_view tail = line.substr(i);
      while (!tail.empty() && (tail.back() == '\r' || tail.back() == ' ' || tail.back() == '\t')) tail.remove_suffix(1);
      *rest = std::string(tail);
      return words;
    }
    // A # begins a comment only at the start of a word, so "a#b" is an ordinary word. This test
    // comes after the one for rest, which lets "#FF8000" through as text.
    if (line[i] == '#') break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    words.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Keeps references to the world and both streams, so all three must outlive the runner.
CommandRunner::CommandRunner(engine::World& world, float fps, std::ostream& out, std::ostream& err)
    : world_(world), fps_(fps), out_(out), err_(err) {}

// Returns Failed so that a handler can report and leave in one statement. Names already escaped by
// Quoted pass through Escaped again unchanged, because an escape consists of printable characters;
// this pass catches what was put into a message raw.
CommandRunner::Result CommandRunner::Fail(const std::string& message) {
  err_ << "carro: line " << line_ << ": " << Escaped(message) << "\n";
  return Result::Failed;
}

// Returns nothing, since the command still takes effect. The quiet setting silences warnings but
// not failures.
void CommandRunner::Warn(const std::string& message) {
  if (!quiet_) err_ << "carro: line " << line_ << ": warning: " << Escaped(message) << "\n";
}

// Runs the game for a number of frames, or until it asks to quit or Ctrl-C arrives. The word in
// what begins the progress and interruption lines, so wait and frames can share the loop. Zero
// frames step nothing.
CommandRunner::Result CommandRunner::Advance(long long frames, const char* what) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point shownAt{};
  bool showing = false;
  // Goes back to the start of the line and erases it, so that later output does not land on top of
  // a progress line. Does nothing if no progress is on show.
  auto clearProgress = [&] {
    if (showing) out_ << "\r\x1b[K" << std::flush;
    showing = false;
  };
  for (long long i = 0; i < frames; ++i) {
    // The game asked to quit (the menu's quit button): the program ends after that frame.
    if (engine::Application::QuitRequested()) break;
    // Checked before each step, so the game stops on a whole frame. In a script the request is
    // left set and the run ends; at a terminal it is cleared, as otherwise the next wait would
    // stop at once, and the session goes on.
    if (InterruptRequested()) {
      clearProgress();
      if (!interactive_) return Result::Interrupted;
      ClearInterrupt();
      const engine::TimeState& t = world_.GetTime();
      char text[96];
      std::snprintf(text, sizeof text, "%s: interrupted at frame %llu (time %.3f)\n", what,
                    static_cast<unsigned long long>(t.frameCount), static_cast<double>(t.time));
      out_ << text << std::flush;
      return Result::Continue;
    }
    // The step is the same length however long the frame took to compute, so a given number of
    // frames means the same game time on any machine.
    world_.Step(1.0f / fps_);
    // Reading the clock every frame costs nothing next to a frame; the line changes a few
    // times a second.
    if (interactive_ && (i & 15) == 15) {
      // Reached on every sixteenth frame, when i is 15, 31, 47 and so on.
      const Clock::time_point now = Clock::now();
      // Two limits: nothing is shown during short waits, and the line is redrawn no more than five
      // times a second.
      if (std::chrono::duration<double>(now - start).count() > kProgressAfterSeconds &&
          now - shownAt > std::chrono::milliseconds(200)) {
        char text[96];
        // i + 1 frames are finished here: with i = 959 at 60 fps the line reads 16.0 s.
        std::snprintf(text, sizeof text, "\r%s: %.1f s of %.1f s of game time", what,
                      static_cast<double>(i + 1) / fps_, static_cast<double>(frames) / fps_);
        // Erasing to the end of the line removes what a longer earlier text would leave behind.
        out_ << text << "\x1b[K" << std::flush;
        shownAt = now;
        showing = true;
      }
    }
  }
  // Also reached when the loop is left by a quit request, so the progress line is gone in either
  // case.
  clearProgress();
  // Asked again because the request may have come in the very last frame, after which the loop
  // ends by its count.
  return engine::Application::QuitRequested() ? Result::Quit : Result::Continue;
}

CommandRunner::Result CommandRunner::Quit(const Args&) { return Result::Quit; }

CommandRunner::Result CommandRunner::Help(const Args& a) {
  if (a.words.empty()) {
    out_ << CommandList();
    return Result::Continue;
  }
  const Command* c = FindCommand(a.words[0]);
  if (!c) return Fail("help: no command named " + Quoted(a.words[0]) + " (help lists them)");
  out_ << Usage(*c) << "\n  " << c->summary << "\n";
  if (!c->details.empty()) {
    std::string_view d = c->details;
    while (!d.empty()) {
      // Prints the details a line at a time so that each gets the indent. The last line has no
      // newline after it: substr then takes all that remains. That case has to be told apart
      // before end + 1 is used, because npos + 1 wraps to 0 and the loop would never end.
      const std::size_t end = d.find('\n');
      out_ << "  " << d.substr(0, end) << "\n";
      d = end == std::string_view::npos ? std::string_view() : d.substr(end + 1);
    }
  }
  out_ << "  example: " << c->example << "\n";
  return Result::Continue;
}

std::string CommandRunner::CommandList() {
  std::string list = "commands (help COMMAND for its arguments and an example):\n";
  for (const Command& c : Commands()) {
    std::string usage = Usage(c);
    // The ads row names its forms in its own help.
    if (c.name == "ads") usage = "ads [...]";
    // Pads the usage to 28 columns so that the summaries line up, while a longer one still gets
    // two blanks: "drag TARGET DX DY [SECONDS]" has 27 characters and grows to 29.
    usage.resize(std::max<std::size_t>(usage.size() + 2, 28), ' ');
    list += "  " + usage + std::string(c.summary) + "\n";
  }
  return list;
}

CommandRunner::Result CommandRunner::Wait(const Args& a) {
  // ParseDouble has to come first in the test, as seconds means nothing until it succeeds.
  double seconds = 0;
  if (!ParseDouble(a.words[0], seconds) || seconds < 0 || seconds > kMaxSeconds)
    return Fail("wait: " + Quoted(a.words[0]) + " is not a number of seconds from 0 to 86400");
  // Rounds to the nearest frame: 2.5 s at 60 fps is 150 frames, 0.01 s is one, and 0.005 s is
  // none, so very short waits may not advance the game.
  return Advance(std::llround(seconds * fps_), "wait");
}

CommandRunner::Result CommandRunner::Frames(const Args& a) {
  // The same limit of one day as wait, turned into frames at the chosen rate, so neither command
  // can run longer than the other.
  const long long most = static_cast<long long>(kMaxSeconds * fps_);
  long long n = 0;
  if (!ParseLong(a.words[0], n) || n < 0 || n > most)
    return Fail("frames: " + Quoted(a.words[0]) + " is not a whole number of frames from 0 to " + std::to_string(most));
  return Advance(n, "frames");
}

CommandRunner::Result CommandRunner::Tap(const Args& a) {
  std::string why;
  // Without a second word the argument is null, which lets Target accept a binding whatever its
  // fixed argument.
  engine::Widget* widget = Target(a.words[0], a.words.size() == 2 ? &a.words[1] : nullptr, why);
  if (!widget) return Fail("tap: " + why);
  // Finding a usable widget is not enough: it may lie under an ad or another widget, and the press
  // would then go elsewhere.
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("tap: " + misses);
  engine::UiEvents::Press(widget->gameObject());
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Hold(const Args& a) { return Pointer(a, true); }

CommandRunner::Result CommandRunner::Release(const Args& a) { return Pointer(a, false); }

// Shared by hold and release, so a failed lookup is reported under the name of the command that
// was typed. Later failures can come from hold alone and say so outright.
CommandRunner::Result CommandRunner::Pointer(const Args& a, bool down) {
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail(std::string(a.command.name) + ": " + why);
  // A finger let go always gets through; every other one must reach the widget.
  if (!down) {
    engine::UiEvents::Send(engine::PointerEventKind::Up, widget->gameObject(), engine::PointerEventData{});
    return Result::Continue;
  }
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("hold: " + misses);
  engine::UiEvents::Hold(widget->gameObject());
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Slide(const Args& a) {
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail("slide: " + why);
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("slide: " + misses);
  // Target returns any kind of widget; the cast gives null for one that is not a slider.
  auto* slider = dynamic_cast<engine::Slider*>(widget);
  if (!slider) return Fail("slide: " + Quoted(a.words[0]) + " is not a slider");
  // Worked out before the value is parsed because both the error and the warning below quote it.
  const std::string range = engine::FloatText(slider->MinValue()) + " to " + engine::FloatText(slider->MaxValue());
  float v = 0;
  if (!ParseFloat(a.words[1], v))
    return Fail("slide: " + Quoted(a.words[1]) + " is not a number (" + Shown(a.words[0]) + " takes " + range + ")");
  slider->SetValue(v);
  // Comes after SetValue so that the warning can read back the value the slider really holds. A
  // value out of range is still a success.
  if (v < slider->MinValue() || v > slider->MaxValue())
    Warn("slide: " + Shown(a.words[1]) + " is outside " + Shown(a.words[0]) + "'s range " + range + "; taken as " +
         engine::FloatText(slider->Value()));
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Toggle(const Args& a) {
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail("toggle: " + why);
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("toggle: " + misses);
  auto* toggle = dynamic_cast<engine::Toggle*>(widget);
  if (!toggle) return Fail("toggle: " + Quoted(a.words[0]) + " is not a toggle");
  // Checked before the toggle is touched, so a misspelt word changes nothing.
  if (a.words[1] != "on" && a.words[1] != "off") return Fail("toggle: say on or off, not " + Quoted(a.words[1]));
  toggle->SetIsOn(a.words[1] == "on");
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Type(const Args& a) {
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail("type: " + why);
  if (!dynamic_cast<engine::InputField*>(widget)) return Fail("type: " + Quoted(a.words[0]) + " is not an input field");
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("type: " + misses);
  // The text is the rest of the line with its inner spaces, since the table splits this command as
  // Text.
  engine::UiEvents::Type(widget->gameObject(), a.words[1]);
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Drag(const Args& a) {
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail("drag: " + why);
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("drag: " + misses);
  float dx = 0, dy = 0;
  // Word 1 goes to dx and word 2 to dy; the first bad one ends the command before anything has
  // moved.
  for (std::size_t i : {std::size_t{1}, std::size_t{2}})
    if (!ParseFloat(a.words[i], i == 1 ? dx : dy))
      return Fail("drag: " + Quoted(a.words[i]) + " is not a number of pixels from " + kFloatRange);
  double seconds = 0;
  if (a.words.size() == 4 && (!ParseDouble(a.words[3], seconds) || seconds < 0 || seconds > kMaxDragSeconds))
    return Fail("drag: " + Quoted(a.words[3]) + " is not a number of seconds from 0 to 60");
  const engine::Vector2 delta{dx, dy};
  // 0.1 s at 60 fps makes 6 steps. Without SECONDS, or with less than half a frame, the count is 0
  // and the drag is done in one go without advancing the game.
  const long long frames = std::llround(seconds * fps_);
  if (frames == 0) {
    if (!engine::UiEvents::Drag(widget->gameObject(), delta))
      return Fail("drag: " + Quoted(a.words[0]) + " cannot be dragged");
    return Result::Continue;
  }
  // Holds the finger down from here until End, across the frames stepped in the loop. A widget
  // that takes no drag is refused before any time passes.
  engine::DragGesture gesture(widget->gameObject());
  if (!gesture.Reaches()) return Fail("drag: " + Quoted(a.words[0]) + " cannot be dragged");
  // Steps of equal share, each the difference of two running totals, so that they add up to the
  // drag exactly; a frame after each, so the last step is as old as the others when the finger lifts.
  const auto share = [&](long long i) { return delta * (static_cast<float>(i) / static_cast<float>(frames)); };
  for (long long i = 0; i < frames; ++i) {
    // With DX = -150 over 6 frames each step is about -25 pixels. Taking differences of running
    // totals keeps rounding errors from piling up as they would if one rounded step were repeated.
    gesture.Move(share(i + 1) - share(i));
    world_.Step(1.0f / fps_);
    // The game may ask to quit in any of these frames, and the rest of the drag is then dropped.
    if (engine::Application::QuitRequested()) return Result::Quit;
  }
  gesture.End();
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Finger(const Args& a) {
  const std::string& idText = a.words[0];
  // Exactly one digit is allowed, so "10" and "-1" are refused and the subtraction below gives 0
  // to 9.
  if (idText.size() != 1 || idText[0] < '0' || idText[0] > '9') return Fail("finger: the ID is 0 to 9, not " + Quoted(idText));
  const int id = idText[0] - '0';
  engine::TouchScreen& screen = engine::TouchScreen::Current();
  const std::string& action = a.words.size() > 1 ? a.words[1] : "";
  const std::string name = "finger " + idText;
  // Reads two consecutive words as a point. Callers check the word count first, because it indexes
  // from and from + 1 unguarded.
  const auto pixels = [&](std::size_t from, engine::Vector2& p) -> bool {
    return ParseFloat(a.words[from], p.x) && ParseFloat(a.words[from + 1], p.y);
  };
  if (action == "up") {
    if (a.words.size() != 2) return Fail("finger: up takes nothing more");
    if (!screen.Up(id)) return Fail("finger: " + name + " is not down");
    return Result::Continue;
  }
  if (action == "move") {
    engine::Vector2 by;
    if (a.words.size() != 4 || !pixels(2, by)) return Fail("finger: move takes DX DY, numbers of pixels from " + std::string(kFloatRange));
    // The command gives a shift but the screen wants a place, so the shift is added to where the
    // finger is now.
    if (!screen.Move(id, screen.Position(id) + by)) return Fail("finger: " + name + " is not down");
    return Result::Continue;
  }
  if (action != "down") return Fail("finger: say down, move or up, not " + Quoted(action));
  engine::Vector2 at;
  // The word count tells the two forms apart: four words are ID, down, X and Y, three are ID, down
  // and a target's name.
  if (a.words.size() == 4) {
    if (!pixels(2, at)) return Fail("finger: down takes TARGET or X Y, numbers of pixels from " + std::string(kFloatRange));
  } else if (a.words.size() == 3) {
    // Accepts any object with a place on screen, not just widgets, so it does not go through
    // Target. The object must be active together with everything above it.
    engine::GameObject* target = engine::GameObject::Find(a.words[2]);
    const auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!target || !target->ActiveInHierarchy() || !rect) return Fail("finger: nothing named " + Quoted(a.words[2]) + " on screen");
    at = rect->ScreenRect().Center();
  } else {
    return Fail("finger: down takes TARGET or X Y");
  }
  // A warning rather than a failure, because the finger is down all the same and later move and up
  // lines for it still make sense.
  if (!screen.Down(id, at)) {
    const engine::ScreenCover& cover = engine::ScreenCover::Current();
    Warn("finger: " + name + " is on the screen but pressed nothing" +
         (cover.IsUp() ? ": " + cover.What() + " covers the screen" : ""));
  }
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Touch(const Args& a) {
  // The table allows 3 to 5 words, and four would mean a DX without its DY.
  if (a.words.size() == 4) return Fail("touch: give both DX and DY, or neither");
  std::string why;
  engine::Widget* widget = Target(a.words[0], nullptr, why);
  if (!widget) return Fail("touch: " + why);
  if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("touch: " + misses);
  float fx = 0, fy = 0;
  // Both fractions must lie in 0 to 1. f is bound to fx or fy, so the value is parsed straight
  // into the right one.
  for (std::size_t i : {std::size_t{1}, std::size_t{2}})
    if (float& f = i == 1 ? fx : fy; !ParseFloat(a.words[i], f) || f < 0 || f > 1)
      return Fail("touch: " + Quoted(a.words[i]) + " is not a fraction of the widget from 0 to 1");
  // Stay at zero when no drag is given, which makes the touch a plain tap.
  float dx = 0, dy = 0;
  if (a.words.size() == 5)
    for (std::size_t i : {std::size_t{3}, std::size_t{4}})
      if (!ParseFloat(a.words[i], i == 3 ? dx : dy))
        return Fail("touch: " + Quoted(a.words[i]) + " is not a number of pixels from " + kFloatRange);
  const engine::RectTransform* rt = widget->gameObject().GetComponent<engine::RectTransform>();
  if (!rt) return Fail("touch: " + Quoted(a.words[0]) + " has no place on screen");
  const engine::Rect r = rt->ScreenRect();
  // The far edges are outside a rect: a fraction of 1 is taken just inside it.
  const auto inside = [](float from, float size, float f) {
    const float p = from + size * f;
    // For a widget from x = 100 with width 50, a fraction of 0.5 gives 125, and 1 gives the
    // largest float below 150, which still counts as inside.
    return f >= 1 ? std::nextafter(from + size, from) : p;
  };
  const engine::Vector2 point{inside(r.x, r.width, fx), inside(r.y, r.height, fy)};
  // WhyPressMisses spoke for the widget as a whole; this looks at the chosen point, where
  // something smaller may lie on top.
  if (!engine::UiEvents::TouchAt(widget->gameObject(), point, engine::Vector2{dx, dy}))
    return Fail("touch: something else lies over " + Quoted(a.words[0]) + " at that point");
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Axis(const Args& a) {
  // "Mouse X" and "Mouse Y" hold a space: the value is the last word, the name the others.
  std::string name = a.words[0];
  // Joins every word but the last: "axis Mouse X 3" gives the name "Mouse X" and the value 3. That
  // is why the table sets no upper limit, and why a surplus word shows up as an unknown axis.
  for (std::size_t i = 1; i + 1 < a.words.size(); ++i) name += " " + a.words[i];
  const std::string& text = a.words.back();
  if (!engine::Input::State().HasAxis(name)) return Fail("axis: no input axis named " + Quoted(name));
  // Defaults for an axis without a range. ParseFloat lets nothing larger through, so the clamp
  // below leaves such values alone.
  float low = -FLT_MAX, high = FLT_MAX;
  const bool ranged = AxisRange(name, low, high);
  const std::string range = ranged ? engine::FloatText(low) + " to " + engine::FloatText(high) : kFloatRange;
  float v = 0;
  if (!ParseFloat(text, v)) return Fail("axis: " + Quoted(text) + " is not a number (" + name + " takes " + range + ")");
  const float held = std::clamp(v, low, high);
  // clamp returns its input unchanged when it is within bounds, so any difference means the value
  // was cut.
  if (held != v)
    Warn("axis: " + Shown(text) + " is outside " + name + "'s range " + range + "; taken as " + engine::FloatText(held));
  engine::Input::SetAxis(name, held);
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Tilt(const Args& a) {
  if (a.words.empty()) {
    const engine::Vector3 g = engine::Input::Acceleration();
    out_ << "tilt=" << engine::FloatText(g.x) << "," << engine::FloatText(g.y) << "," << engine::FloatText(g.z) << "\n";
    return Result::Continue;
  }
  // The table lets through 0 to 3 words; one or two would leave part of the vector unknown.
  if (a.words.size() != 3) return Fail("tilt: give all three of X Y Z, or none");
  constexpr float kLimite = 4.0f;  // g: more than a phone in a hand feels
  float g[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    float v = 0;
    if (!ParseFloat(a.words[i], v)) return Fail("tilt: " + Quoted(a.words[i]) + " is not a number of g (-4 to 4)");
    g[i] = std::clamp(v, -kLimite, kLimite);
    if (g[i] != v) Warn("tilt: " + Shown(a.words[i]) + " is outside -4 to 4; taken as " + engine::FloatText(g[i]));
  }
  // Set after all three numbers have been read, so a bad one leaves the earlier reading in place.
  engine::Input::SetAcceleration({g[0], g[1], g[2]});
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Button(const Args& a) {
  // A name of several words ("Slow Motion") is every word but the last.
  std::string name = a.words[0];
  for (std::size_t i = 1; i + 1 < a.words.size(); ++i) name += " " + a.words[i];
  const std::string& state = a.words.back();
  // The name is checked before the last word, so a line that leaves out down or up may be told
  // about the button's name first.
  if (!engine::Input::State().HasButton(name)) return Fail("button: no input button named " + Quoted(name));
  if (state != "down" && state != "up") return Fail("button: say down or up, not " + Quoted(state));
  engine::Input::SetButton(name, state == "down");
  return Result::Continue;
}

CommandRunner::Result CommandRunner::State(const Args& a) {
  bool json = false;
  std::vector<std::string> keys;
  // --json may stand anywhere among the keys. Every word is checked before anything is printed, so
  // one wrong key gives an error and no partial output.
  for (const std::string& w : a.words) {
    if (w == "--json") {
      json = true;
    } else if (IsGameStateKey(w)) {
      keys.push_back(w);
    } else {
      return Fail("state: no key named " + Quoted(w) + " (state prints them all)");
    }
  }
  // The keys are passed on in the order given; an empty list asks for the whole state.
  if (json) {
    out_ << GameStateJson(world_, keys) << "\n";
    return Result::Continue;
  }
  for (const auto& [key, value] : GameState(world_, keys)) out_ << key << "=" << value << "\n";
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Widgets(const Args&) {
  for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
    out_ << info.objectName << " " << engine::WidgetKindName(info.kind) << " "
         << (info.interactable ? "interactable" : "not-interactable") << " value=" << info.value;
    // The cast gives null both for other kinds of widget and for a handle whose widget is gone,
    // and the range is then left out.
    if (const auto* slider = dynamic_cast<const engine::Slider*>(info.widget.Get()))
      out_ << " range=" << engine::FloatText(slider->MinValue()) << ".." << engine::FloatText(slider->MaxValue())
           << (slider->WholeNumbers() ? " whole" : "");
    for (const engine::WidgetBinding& b : info.bindings) {
      out_ << " " << b.label;
      // The fixed argument is printed in the same text form that Target compares with, so what
      // appears in the brackets can be typed as ARG.
      const std::string arg = engine::BindingArgText(b.fixedArg);
      if (!arg.empty()) out_ << "(" << arg << ")";
      if (!b.target.empty()) out_ << " on " << b.target;
    }
    out_ << "\n";
  }
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Texts(const Args&) {
  world_.ForEachActiveObject([&](engine::GameObject& go) {
    for (const engine::Text* text : go.GetComponents<engine::Text>()) {
      // Disabled and blank texts draw nothing, so they are not listed as words on screen.
      if (!text->Enabled() || text->text.empty()) continue;
      // A caption is named after what it captions.
      const engine::Transform* pai = go.transform().Parent();
      // A child named exactly "Text" goes by its parent's name; one without a parent keeps its
      // own.
      const std::string& nome = go.name == "Text" && pai ? pai->gameObject().name : go.name;
      out_ << nome << " \"" << Shown(text->text) << "\"\n";
    }
    return true;
  });
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Pref(const Args& a) {
  const std::string& key = a.words[0];
  engine::PrefsStore& prefs = world_.Prefs();
  // A key that is not stored is an answer, not a failure, so a script may ask about it without
  // being stopped.
  if (!prefs.HasKey(key)) {
    out_ << Shown(key) << " (not stored)\n";
    return Result::Continue;
  }
  std::string type = a.words.size() == 2 ? a.words[1] : "";
  if (!type.empty() && type != "int" && type != "float" && type != "text")
    return Fail("pref: the type is int, float or text, not " + Quoted(type));
  // A getter of another type reads its default: two defaults tell the stored type.
  if (type.empty()) {
    // A stored int of 5 gives 5 both times, so it is an int. For a stored text the int getter
    // gives 0 and then 1, the float getter differs likewise, and text is what remains.
    if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) type = "int";
    else if (prefs.GetFloat(key, 0.0f) == prefs.GetFloat(key, 1.0f)) type = "float";
    else type = "text";
  }
  if (type == "int") out_ << key << "=" << prefs.GetInt(key, 0) << "\n";
  else if (type == "float") out_ << key << "=" << engine::FloatText(prefs.GetFloat(key, 0.0f)) << "\n";
  else out_ << key << "=" << prefs.GetString(key, "") << "\n";
  return Result::Continue;
}

CommandRunner::Result CommandRunner::Map(const Args& a) {
  const std::string& file = a.words[0];
  std::string why;
  // On failure why carries the drawing code's reason, for instance for a file that could not be
  // written.
  if (!platform::DrawMap(GameMapPicture(world_), file, why)) return Fail("map: " + why);
  out_ << "map written to " << Shown(file) << "\n";
  return Result::Continue;
}

// The ad network played from the script: what it holds, whether it fills, a failed rewarded
// video, a video watched to the end or closed early.
CommandRunner::Result CommandRunner::Ads(const Args& a) {
  platform::ads::AdNetwork& network = platform::ads::AdNetwork::Current();
  // Since the table splits this command as Text, words[0] is the subcommand and words[1] all that
  // follows, so a failure message may contain spaces.
  const std::string what = a.words.empty() ? "" : a.words[0];
  const std::string rest = a.words.size() > 1 ? a.words[1] : "";
  std::string error;
  if (what.empty()) {
    out_ << network.Describe();
    return Result::Continue;
  }
  if (what == "fill") {
    if (rest != "on" && rest != "off") return Fail("ads fill: say on or off" + (rest.empty() ? "" : ", not " + Quoted(rest)));
    network.SetFill(rest == "on");
    return Result::Continue;
  }
  if (what == "fail") {
    if (rest.empty()) return Fail("missing argument: usage: ads fail MESSAGE");
    if (!network.FailPendingRewarded(rest, &error)) return Fail("ads fail: " + error);
    return Result::Continue;
  }
  if (what == "reward" || what == "close") {
    if (!rest.empty()) return Fail("too many arguments: usage: ads " + what);
    // Both calls take the same error string and return whether the action was possible, so one
    // report serves the two.
    if (!(what == "reward" ? network.Reward(&error) : network.Close(&error))) return Fail("ads " + what + ": " + error);
    return Result::Continue;
  }
  return Fail("ads: unknown command " + Quoted(what) + " (ads, ads fill on|off, ads fail MESSAGE, ads reward, ads close)");
}

// Finds the widget a script means, or returns null with the reason in why. Binding labels are
// tried before object names. arg, when not null, narrows the search to bindings with that fixed
// argument. The widget belongs to its scene, so use the pointer within the command.
engine::Widget* CommandRunner::Target(std::string_view target, const std::string* arg, std::string& why) {
  const std::vector<engine::WidgetInfo> shown = engine::WidgetRegistry::List();
  bool boundButUnusable = false;
  bool bound = false;
  for (const engine::WidgetInfo& info : shown) {
    engine::Widget* w = info.widget.Get();
    // The list holds handles, not plain pointers, and one may have lost its widget.
    if (!w) continue;
    for (const engine::WidgetBinding& b : info.bindings) {
      if (b.label != target) continue;
      if (arg && engine::BindingArgText(b.fixedArg) != *arg) continue;
      bound = true;
      // The first usable match wins. An unusable one is passed over but remembered, so that a
      // later widget with the same label can still be taken.
      if (w->IsUsable()) return w;
      boundButUnusable = true;
    }
  }
  // Something on screen has this label but cannot be used. The search ends here, without trying
  // object names, so the message speaks of the binding.
  if (boundButUnusable) {
    why = "no interactable widget is bound to " + Shown(target);
    if (const engine::Widget* w = AnyWidgetBound(world_, target, arg))
      why += ": " + Quoted(w->gameObject().name) + " is not interactable" + HintOf(w->gameObject(), false);
    return nullptr;
  }
  // A dot marks the form of a binding label, as in GameController.AbrirPortasCarro, so the message
  // speaks of bindings and tells why the widget is hidden if one exists.
  if (bound || target.find('.') != std::string_view::npos) {
    why = "no active widget is bound to " + Shown(target) + (arg ? " with argument " + Shown(*arg) : "");
    if (const engine::Widget* w = AnyWidgetBound(world_, target, arg); w && !bound) why += ": " + WhyHidden(w->gameObject());
    // Object names may hold a dot too: if one matches exactly, the search goes on by name and the
    // message above is replaced if that fails.
    if (!AnyObjectNamed(world_, target)) return nullptr;
  }
  // An argument picks between bindings and means nothing for a widget named by its object.
  if (arg) {
    why = Quoted(target) + " takes no argument";
    return nullptr;
  }
  for (const engine::WidgetInfo& info : shown)
    if (info.objectName == target && info.widget) {
      // Decided by the first widget of that name: if it cannot be used, others with the same name
      // are not tried.
      if (info.interactable) return info.widget.Get();
      why = "widget " + Quoted(target) + " is not interactable" + HintOf(info.widget->gameObject(), false);
      return nullptr;
    }
  // Nothing on screen matched. What remains is to say whether the name is unknown, hidden, or an
  // object that is no widget.
  engine::GameObject* any = AnyObjectNamed(world_, target);
  if (!any) why = "no widget or binding named " + Quoted(target);
  else if (!any->ActiveInHierarchy()) why = "widget " + WhyHidden(*any);
  else why = Quoted(target) + " is not a widget on screen";
  return nullptr;
}

// Runs a single line. The line number is stored before anything else because Fail and Warn print
// it.
CommandRunner::Result CommandRunner::RunLine(std::string_view line, int lineNumber) {
  line_ = lineNumber;
  std::string rest;
  // Cuts off two words at most, the command and its first argument, and leaves the rest uncut,
  // since how to treat it is known only after the command is found. "type CorCarroHex #FF8000"
  // gives type, CorCarroHex and the text "#FF8000".
  const std::vector<std::string> head = SplitCommand(line, 2, &rest);
  // Blank lines and pure comments do nothing and are no failure.
  if (head.empty()) return Result::Continue;
  const Command* command = FindCommand(head[0]);
  if (!command) return Fail("unknown command " + Quoted(head[0]) + " (help lists the commands)");

  Args args{*command, {}};
  if (head.size() > 1) args.words.push_back(head[1]);
  if (!rest.empty()) {
    // A command that takes text keeps it whole; the others take words.
    if (command->split == Split::Text) {
      args.words.push_back(rest);
    } else {
      // Splitting again drops a trailing comment: "1 # open" becomes the single word "1".
      std::vector<std::string> more = SplitCommand(rest, 0, nullptr);
      args.words.insert(args.words.end(), more.begin(), more.end());
    }
  }
  // The counts are checked here for every command, which is what lets handlers index their words
  // freely.
  if (args.words.size() < command->minArgs) return Fail("missing argument: usage: " + Usage(*command));
  if (args.words.size() > command->maxArgs) return Fail("too many arguments: usage: " + Usage(*command));
  return (this->*(command->run))(args);
}

namespace {

// Lets Run read from a plain stream, printing the prompt before each line when asked. It keeps
// references, so both streams must outlive it.
class StreamLines final : public LineSource {
 public:
  StreamLines(std::istream& in, std::ostream& out, bool prompt) : in_(in), out_(out), prompt_(prompt) {}
  bool Next(std::string& line) override {
    if (prompt_) out_ << "carro> " << std::flush;
    // False at the end of input. A last line without a newline is still delivered, since getline
    // fails only when it reads nothing.
    return static_cast<bool>(std::getline(in_, line));
  }

 private:
  std::istream& in_;
  std::ostream& out_;
  bool prompt_;
};

constexpr int kInterruptedStatus = 130;  // 128 + SIGINT, as a shell reports it

}  // namespace

int CommandRunner::RunAll(std::istream& in, bool prompt, bool keepGoing) {
  StreamLines lines(in, out_, prompt);
  const int status = Run(lines, keepGoing);
  // The cursor still stands after the prompt when input ends, so a newline keeps what comes next
  // off that line.
  if (prompt && status != kInterruptedStatus) out_ << "\n";
  return status;
}

// Reads and runs lines until the source is exhausted, a command or the game quits, a failure stops
// it, or an interruption ends it. The value returned is the program's exit status.
int CommandRunner::Run(LineSource& lines, bool keepGoing) {
  std::string line;
  int number = 0;
  int status = 0;
  for (;;) {
    // Catches a Ctrl-C that arrived between lines of a script, before another one is read. At a
    // terminal it is dealt with by Advance or after the loop.
    if (InterruptRequested() && !interactive_) return kInterruptedStatus;
    if (!lines.Next(line)) break;
    // Counts every line read, blank ones and comments too, so the numbers in messages match the
    // script; the first line is 1.
    ++number;
    const Result r = RunLine(line, number);
    if (r == Result::Interrupted) return kInterruptedStatus;
    // At the prompt a bad line was told and the session went on: ending it is no failure.
    if (r == Result::Quit || engine::Application::QuitRequested()) return keepGoing ? 0 : status;
    if (r == Result::Failed) {
      // Without keepGoing the first failed line is the last one run.
      if (!keepGoing) return 1;
      status = 1;
    }
  }
  // Ctrl-C at the prompt ends the session as Ctrl-D does; in a script it is an interruption.
  if (InterruptRequested()) {
    if (!interactive_) return kInterruptedStatus;
    // Takes back the request once it has been acted on, so nothing that looks at it later sees it
    // as new.
    ClearInterrupt();
  }
  return keepGoing ? 0 : status;
}

// Offers what may stand at the cursor: before is the line up to the word being typed, word the
// part of it typed so far. An unknown command gets no offers.
std::vector<std::string> CommandRunner::Completions(std::string_view before, std::string_view word) const {
  std::set<std::string> found;
  auto offer = [&](std::string_view candidate) {
    // A candidate shorter than the word yields itself from substr and so does not match. An empty
    // word matches everything.
    if (candidate.substr(0, word.size()) == word) found.emplace(candidate);
  };
  // The whole of before is split, so the number of words tells which position is being completed;
  // none means the command's name itself.
  const std::vector<std::string> words = SplitCommand(before, 0, nullptr);
  const Command* command = words.empty() ? nullptr : FindCommand(words[0]);
  if (words.empty()) {
    for (const Command& c : Commands()) offer(c.name);
  } else if (command) {
    switch (command->completes) {
      case Completes::Commands:
        if (words.size() == 1)
          for (const Command& c : Commands()) offer(c.name);
        break;
      case Completes::Targets:
        // The target only: what follows it is a value.
        if (words.size() != 1) break;
        for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
          offer(info.objectName);
          for (const engine::WidgetBinding& b : info.bindings) offer(b.label);
        }
        break;
      case Completes::StateKeys:
        offer("--json");
        // Offered at every position, as state takes any number of keys.
        for (std::string_view key : GameStateKeys()) offer(key);
        break;
      case Completes::AdsWords:
        if (words.size() == 1)
          for (std::string_view w : {"fill", "fail", "reward", "close"}) offer(w);
        else if (words.size() == 2 && words[1] == "fill")
          for (std::string_view w : {"on", "off"}) offer(w);
        break;
      case Completes::Nothing:
        break;
    }
  }
  // The set has put the candidates in order and merged repeats, such as a label that several
  // widgets share.
  return {found.begin(), found.end()};
}

}  // namespace app
