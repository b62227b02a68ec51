/*
 * Walks the active objects of the current world and narrows their widgets to the shown ones.
 * Listing and finding share that walk, so the first match found is also the earliest such entry in
 * the list. Pressing finds a widget first and then hands its object, not the widget, to UiEvents.
 */
#include "engine/ui/widget_registry.hpp"

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_events.hpp"

namespace engine {
namespace {

std::string PathOf(const GameObject& go) {
  std::string path = go.name;
  // Names are put in front while climbing, so the root ends up first: "Jogar", then "Menu/Jogar",
  // then "Canvas/Menu/Jogar".
  for (const Transform* t = go.transform().Parent(); t; t = t->Parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// Visits the shown widgets in hierarchy order until visit returns false.
void ForEachShownWidget(const std::function<bool(Widget&)>& visit) {
  World::Current().ForEachActiveObject([&](GameObject& go) {
    for (Widget* w : go.GetComponents<Widget>())
      if (w->IsShown() && !visit(*w)) return false;
    return true;
  });
}

Widget* FindFirstUsable(const std::function<bool(const Widget&)>& match) {
  Widget* found = nullptr;
  ForEachShownWidget([&](Widget& w) {
    // Setting found makes the return below false, which ends the walk; with two matching widgets
    // the earlier in hierarchy order wins.
    if (w.IsInteractable() && match(w)) found = &w;
    return found == nullptr;
  });
  return found;
}

// True means that a usable widget was found and a press was tried. Press's own result is not
// passed on, so a widget covered by another object still gives true.
bool PressFound(Widget* widget, std::string_view what, std::string_view key) {
  if (!widget) {
    Log::Warning("UI: no usable widget " + std::string(what) + " \"" + std::string(key) + "\"");
    return false;
  }
  UiEvents::Press(widget->gameObject());
  return true;
}

}  // namespace

WidgetInfo WidgetRegistry::Describe(Widget& widget) {
  WidgetInfo info{Ref<Widget>(widget),
                  widget.gameObject().name,
                  PathOf(widget.gameObject()),
                  widget.Kind(),
                  widget.IsInteractable(),
                  widget.ValueText(),
                  {},
                  0};
  // Bindings of all events go into one list, each tagged with its event's name. Code listeners are
  // only summed: events with 1 and 2 of them give 3.
  for (const WidgetEvent& e : widget.Events()) {
    for (BindingInfo& b : e.event->Bindings())
      info.bindings.push_back({std::string(e.name), std::move(b.label), std::move(b.fixedArg), std::move(b.target)});
    info.codeListeners += e.event->CodeListenerCount();
  }
  return info;
}

std::vector<WidgetInfo> WidgetRegistry::List() {
  std::vector<WidgetInfo> out;
  ForEachShownWidget([&](Widget& w) {
    out.push_back(Describe(w));
    return true;
  });
  return out;
}

Widget* WidgetRegistry::FindByLabel(std::string_view label) {
  return FindFirstUsable([label](const Widget& w) { return w.HasBinding(label); });
}

Widget* WidgetRegistry::FindByName(std::string_view objectName) {
  return FindFirstUsable([objectName](const Widget& w) { return w.gameObject().name == objectName; });
}

bool WidgetRegistry::PressByLabel(std::string_view label) { return PressFound(FindByLabel(label), "bound to", label); }

bool WidgetRegistry::PressByName(std::string_view objectName) {
  return PressFound(FindByName(objectName), "named", objectName);
}

}  // namespace engine
