#include "app/command_runner.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "app/game_state.hpp"
#include "engine/core/application.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_hint.hpp"
#include "engine/ui/widget_registry.hpp"
#include "platform/ads/ad_network.hpp"

namespace app {
namespace {

bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

bool ParseLong(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && errno == 0;
}

// The longest stretch one command may advance: a day of game at the chosen rate. More is
// surely a typo, and it would hold the program for a long time.
constexpr double kMaxSeconds = 24.0 * 3600.0;

// Any object of that name in the loaded scenes, active or not (for clear messages).
engine::GameObject* AnyObjectNamed(engine::World& world, std::string_view name) {
  for (engine::Scene* scene : world.LoadedScenes())
    for (const auto& go : scene->Objects())
      if (go->name == name && !go->DestroyPending()) return go.get();
  return nullptr;
}

// The rule a scene keeps beside a control, " (it shows only when ...)", or "" when it keeps none.
std::string HintOf(const engine::GameObject& go, bool shown) {
  const engine::WidgetHint* hint = go.GetComponent<engine::WidgetHint>();
  if (!hint) return "";
  const std::string& rule = shown ? hint->shownWhen : hint->interactableWhen;
  return rule.empty() ? "" : (shown ? " (it shows only when " : " (it works only when ") + rule + ")";
}

// Why an object is off screen: itself hidden, or the first hidden object above it, each with the
// rule the scene keeps for it.
std::string WhyHidden(const engine::GameObject& go) {
  std::string why = "'" + go.name + "' is inactive";
  if (!go.ActiveSelf()) why += HintOf(go, true);
  for (const engine::Transform* t = go.transform().Parent(); t; t = t->Parent())
    if (!t->gameObject().ActiveSelf())
      return why + ", inside '" + t->gameObject().name + "', inactive too" + HintOf(t->gameObject(), true);
  return why;
}

// A widget anywhere in the loaded scenes, shown or not, bound to the label (with that argument).
const engine::Widget* AnyWidgetBound(engine::World& world, std::string_view label, const std::string* arg) {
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
  const engine::PressLanding landing = engine::UiEvents::Landing(widget.gameObject());
  if (!landing.screenCover.empty())
    return "an ad is on show (" + landing.screenCover + "): the game takes no press until it has closed" +
           (platform::ads::AdNetwork::Current().Showing() == "none" ? "; it is closing, and leaves the screen at the next frame"
            : platform::ads::AdNetwork::Current().Showing() == "rewarded" ? " (ads reward, ads close)"
                                                                            : " (ads close)");
  if (!landing.reachesTarget && landing.object)
    return "'" + widget.gameObject().name + "' is covered by '" + landing.object->name + "'";
  return "";
}

}  // namespace

std::vector<std::string> SplitCommand(std::string_view line, std::size_t keep, std::string* rest) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    if (rest && words.size() == keep) {
      std::string_view tail = line.substr(i);
      while (!tail.empty() && (tail.back() == '\r' || tail.back() == ' ' || tail.back() == '\t')) tail.remove_suffix(1);
      *rest = std::string(tail);
      return words;
    }
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    words.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

CommandRunner::CommandRunner(engine::World& world, float fps, std::ostream& out, std::ostream& err)
    : world_(world), fps_(fps), out_(out), err_(err) {}

CommandRunner::Result CommandRunner::Fail(const std::string& message) {
  err_ << "carro: line " << line_ << ": " << message << "\n";
  return Result::Failed;
}

CommandRunner::Result CommandRunner::Advance(long long frames) {
  for (long long i = 0; i < frames; ++i) {
    // The game asked to quit (the menu's quit button): the program ends after that frame.
    if (engine::Application::QuitRequested()) return Result::Quit;
    world_.Step(1.0f / fps_);
  }
  return engine::Application::QuitRequested() ? Result::Quit : Result::Continue;
}

// The ad network played from the script: what it holds, whether it fills, a failed rewarded
// video, a video watched to the end or closed early.
CommandRunner::Result CommandRunner::Ads(const std::string& what, const std::string& rest) {
  platform::ads::AdNetwork& network = platform::ads::AdNetwork::Current();
  std::string error;
  if (what.empty()) {
    out_ << network.Describe();
    return Result::Continue;
  }
  if (what == "fill") {
    if (rest != "on" && rest != "off") return Fail("ads fill: say on or off" + (rest.empty() ? "" : ", not '" + rest + "'"));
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
    if (!(what == "reward" ? network.Reward(&error) : network.Close(&error))) return Fail("ads " + what + ": " + error);
    return Result::Continue;
  }
  return Fail("ads: unknown command '" + what + "' (ads, ads fill on|off, ads fail MESSAGE, ads reward, ads close)");
}

engine::Widget* CommandRunner::Target(std::string_view target, const std::string* arg, std::string& why) {
  const std::vector<engine::WidgetInfo> shown = engine::WidgetRegistry::List();
  bool boundButUnusable = false;
  bool bound = false;
  for (const engine::WidgetInfo& info : shown) {
    engine::Widget* w = info.widget.Get();
    if (!w) continue;
    for (const engine::WidgetBinding& b : info.bindings) {
      if (b.label != target) continue;
      if (arg && engine::BindingArgText(b.fixedArg) != *arg) continue;
      bound = true;
      if (w->IsUsable()) return w;
      boundButUnusable = true;
    }
  }
  if (boundButUnusable) {
    why = "no interactable widget is bound to " + std::string(target);
    if (const engine::Widget* w = AnyWidgetBound(world_, target, arg))
      why += ": '" + w->gameObject().name + "' is not interactable" + HintOf(w->gameObject(), false);
    return nullptr;
  }
  if (bound || target.find('.') != std::string_view::npos) {
    why = "no active widget is bound to " + std::string(target) + (arg ? " with argument " + *arg : "");
    if (const engine::Widget* w = AnyWidgetBound(world_, target, arg); w && !bound) why += ": " + WhyHidden(w->gameObject());
    if (!AnyObjectNamed(world_, target)) return nullptr;
  }
  if (arg) {
    why = "'" + std::string(target) + "' takes no argument";
    return nullptr;
  }
  for (const engine::WidgetInfo& info : shown)
    if (info.objectName == target && info.widget) {
      if (info.interactable) return info.widget.Get();
      why = "widget '" + std::string(target) + "' is not interactable" + HintOf(info.widget->gameObject(), false);
      return nullptr;
    }
  engine::GameObject* any = AnyObjectNamed(world_, target);
  if (!any) why = "no widget or binding named '" + std::string(target) + "'";
  else if (!any->ActiveInHierarchy()) why = "widget " + WhyHidden(*any);
  else why = "'" + std::string(target) + "' is not a widget on screen";
  return nullptr;
}

CommandRunner::Result CommandRunner::RunLine(std::string_view line, int lineNumber) {
  line_ = lineNumber;
  std::string rest;
  std::vector<std::string> w = SplitCommand(line, 2, &rest);
  if (w.empty()) return Result::Continue;
  const std::string cmd = w[0];  // w grows below
  auto need = [&](std::size_t n, const char* usage) -> bool {
    if (w.size() - 1 == n) return true;
    Fail(std::string(w.size() - 1 < n ? "missing argument: " : "too many arguments: ") + "usage: " + usage);
    return false;
  };
  if (cmd == "ads") return Ads(w.size() > 1 ? w[1] : "", rest);
  // `type` keeps its text whole; the others take words.
  if (cmd != "type" && !rest.empty()) {
    std::vector<std::string> more = SplitCommand(rest, 0, nullptr);
    w.insert(w.end(), more.begin(), more.end());
  }

  if (cmd == "quit") {
    if (!need(0, "quit")) return Result::Failed;
    return Result::Quit;
  }
  if (cmd == "wait") {
    if (!need(1, "wait SECONDS")) return Result::Failed;
    double seconds = 0;
    if (!ParseDouble(w[1], seconds) || seconds < 0 || seconds > kMaxSeconds)
      return Fail("wait: '" + w[1] + "' is not a number of seconds from 0 to 86400");
    return Advance(std::llround(seconds * fps_));
  }
  if (cmd == "frames") {
    if (!need(1, "frames N")) return Result::Failed;
    long long n = 0;
    if (!ParseLong(w[1], n) || n < 0 || n > static_cast<long long>(kMaxSeconds * fps_))
      return Fail("frames: '" + w[1] + "' is not a whole number of frames");
    return Advance(n);
  }
  if (cmd == "tap" || cmd == "hold" || cmd == "release" || cmd == "slide" || cmd == "toggle" || cmd == "drag") {
    const bool isTap = cmd == "tap";
    if (isTap) {
      if (w.size() != 2 && w.size() != 3) return Fail("usage: tap TARGET [ARG]");
    } else if (cmd == "hold" || cmd == "release") {
      if (!need(1, (cmd + " TARGET").c_str())) return Result::Failed;
    } else if (cmd == "slide") {
      if (!need(2, "slide TARGET VALUE")) return Result::Failed;
    } else if (cmd == "toggle") {
      if (!need(2, "toggle TARGET on|off")) return Result::Failed;
    } else if (!need(3, "drag TARGET DX DY")) {
      return Result::Failed;
    }
    std::string why;
    engine::Widget* widget = Target(w[1], isTap && w.size() == 3 ? &w[2] : nullptr, why);
    if (!widget) return Fail(cmd + ": " + why);
    engine::GameObject& go = widget->gameObject();
    // A finger let go always gets through; every other one must reach the widget.
    if (const std::string misses = cmd == "release" ? "" : WhyPressMisses(*widget); !misses.empty())
      return Fail(cmd + ": " + misses);
    if (isTap) {
      engine::UiEvents::Press(go);
    } else if (cmd == "hold") {
      engine::UiEvents::Hold(go);
    } else if (cmd == "release") {
      engine::UiEvents::Send(engine::PointerEventKind::Up, go, engine::PointerEventData{});
    } else if (cmd == "slide") {
      auto* slider = dynamic_cast<engine::Slider*>(widget);
      double v = 0;
      if (!slider) return Fail("slide: '" + w[1] + "' is not a slider");
      if (!ParseDouble(w[2], v)) return Fail("slide: '" + w[2] + "' is not a number");
      slider->SetValue(static_cast<float>(v));
    } else if (cmd == "toggle") {
      auto* toggle = dynamic_cast<engine::Toggle*>(widget);
      if (!toggle) return Fail("toggle: '" + w[1] + "' is not a toggle");
      if (w[2] != "on" && w[2] != "off") return Fail("toggle: say on or off, not '" + w[2] + "'");
      toggle->SetIsOn(w[2] == "on");
    } else {
      double dx = 0, dy = 0;
      if (!ParseDouble(w[2], dx) || !ParseDouble(w[3], dy)) return Fail("drag: DX and DY are numbers of pixels");
      if (!engine::UiEvents::Drag(go, engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)}))
        return Fail("drag: '" + w[1] + "' cannot be dragged");
    }
    return Result::Continue;
  }
  if (cmd == "type") {
    if (w.size() < 2 || rest.empty()) return Fail("missing argument: usage: type TARGET TEXT");
    std::string why;
    engine::Widget* widget = Target(w[1], nullptr, why);
    if (!widget) return Fail("type: " + why);
    if (!dynamic_cast<engine::InputField*>(widget)) return Fail("type: '" + w[1] + "' is not an input field");
    if (const std::string misses = WhyPressMisses(*widget); !misses.empty()) return Fail("type: " + misses);
    engine::UiEvents::Type(widget->gameObject(), rest);
    return Result::Continue;
  }
  if (cmd == "axis") {
    // "Mouse X" and "Mouse Y" hold a space: the value is the last word, the name the others.
    if (w.size() < 3) return Fail("missing argument: usage: axis NAME VALUE");
    std::string name = w[1];
    for (std::size_t i = 2; i + 1 < w.size(); ++i) name += " " + w[i];
    double v = 0;
    if (!engine::Input::State().HasAxis(name)) return Fail("axis: no input axis named '" + name + "'");
    if (!ParseDouble(w.back(), v)) return Fail("axis: '" + w.back() + "' is not a number");
    engine::Input::SetAxis(name, static_cast<float>(v));
    return Result::Continue;
  }
  if (cmd == "button") {
    if (!need(2, "button NAME down|up")) return Result::Failed;
    if (!engine::Input::State().HasButton(w[1])) return Fail("button: no input button named '" + w[1] + "'");
    if (w[2] != "down" && w[2] != "up") return Fail("button: say down or up, not '" + w[2] + "'");
    engine::Input::SetButton(w[1], w[2] == "down");
    return Result::Continue;
  }
  if (cmd == "state") {
    if (!need(0, "state")) return Result::Failed;
    for (const auto& [key, value] : GameState(world_)) out_ << key << "=" << value << "\n";
    return Result::Continue;
  }
  if (cmd == "widgets") {
    if (!need(0, "widgets")) return Result::Failed;
    for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
      out_ << info.objectName << " " << engine::WidgetKindName(info.kind) << " "
           << (info.interactable ? "interactable" : "not-interactable") << " value=" << info.value;
      for (const engine::WidgetBinding& b : info.bindings) {
        out_ << " " << b.label;
        const std::string a = engine::BindingArgText(b.fixedArg);
        if (!a.empty()) out_ << "(" << a << ")";
      }
      out_ << "\n";
    }
    return Result::Continue;
  }
  if (cmd == "pref") {
    if (w.size() != 2 && w.size() != 3) return Fail("usage: pref KEY [int|float|text]");
    const std::string& key = w[1];
    engine::PrefsStore& prefs = world_.Prefs();
    if (!prefs.HasKey(key)) {
      out_ << key << " (not stored)\n";
      return Result::Continue;
    }
    std::string type = w.size() == 3 ? w[2] : "";
    if (!type.empty() && type != "int" && type != "float" && type != "text")
      return Fail("pref: the type is int, float or text, not '" + type + "'");
    // A getter of another type reads its default: two defaults tell the stored type.
    if (type.empty()) {
      if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) type = "int";
      else if (prefs.GetFloat(key, 0.0f) == prefs.GetFloat(key, 1.0f)) type = "float";
      else type = "text";
    }
    if (type == "int") out_ << key << "=" << prefs.GetInt(key, 0) << "\n";
    else if (type == "float") out_ << key << "=" << engine::FloatText(prefs.GetFloat(key, 0.0f)) << "\n";
    else out_ << key << "=" << prefs.GetString(key, "") << "\n";
    return Result::Continue;
  }
  return Fail("unknown command '" + cmd + "'");
}

int CommandRunner::RunAll(std::istream& in, bool prompt, bool keepGoing) {
  std::string line;
  int number = 0;
  int status = 0;
  for (;;) {
    if (prompt) out_ << "carro> " << std::flush;
    if (!std::getline(in, line)) break;
    ++number;
    const Result r = RunLine(line, number);
    if (r == Result::Quit || engine::Application::QuitRequested()) return status;
    if (r == Result::Failed) {
      if (!keepGoing) return 1;
      status = 1;
    }
  }
  if (prompt) out_ << "\n";
  return keepGoing ? 0 : status;
}

}  // namespace app
