#pragma once
// The program's view of the user interface: the widgets on screen in the loaded scenes, what
// they are bound to, and pressing them by a binding's label or by their object's name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

struct WidgetBinding {
  std::string event;  // "onClick"
  std::string label;  // "GameController.EntrarCarro"
  BindingArg fixedArg;
  std::string target;  // the object the binding acts on, when it names one
};

struct WidgetInfo {
  Ref<Widget> widget;
  std::string objectName;
  std::string path;  // object names from the root, "Canvas/Menu/Jogar"
  WidgetKind kind;
  bool interactable;
  std::string value;  // Widget::ValueText
  std::vector<WidgetBinding> bindings;
  int codeListeners;  // listeners added by code, which have no label
};

class WidgetRegistry {
 public:
  // The shown widgets of the current world (active, enabled, not under a disabled canvas),
  // in hierarchy order: scenes in load order, roots in creation order, depth first, and on
  // one object in component order. Non-interactable ones are listed too.
  static std::vector<WidgetInfo> List();
  // The first usable (shown and interactable) widget, in that order, with a binding of this
  // label on any of its events; null when none. Valid for the length of the call.
  static Widget* FindByLabel(std::string_view label);
  // The first usable widget on an object of this name; null when none.
  static Widget* FindByName(std::string_view objectName);
  // Finds as above and presses the widget's object; false (and a warning) when none.
  static bool PressByLabel(std::string_view label);
  static bool PressByName(std::string_view objectName);

  static WidgetInfo Describe(Widget& widget);
};

}  // namespace engine
