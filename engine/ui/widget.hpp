#pragma once
// Base of the widgets a person uses (buttons, toggles, sliders, scroll areas, text fields):
// what the program needs to list them, read them and press them by what they do.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

enum class WidgetKind { Button, Toggle, Slider, Scrollbar, ScrollRect, InputField, BoxSlider };
std::string_view WidgetKindName(WidgetKind kind);

struct WidgetEvent {
  std::string_view name;  // "onClick", "onValueChanged", "onEndEdit"
  const UiEventBase* event;
};

class Widget : public Component {
 public:
  virtual WidgetKind Kind() const = 0;
  virtual bool IsInteractable() const { return true; }
  // The value as a person would read it: "on", "0.5", the typed text; "" for a button.
  virtual std::string ValueText() const { return {}; }
  virtual std::vector<WidgetEvent> Events() const = 0;

  // Active and enabled and not under a disabled canvas: on screen.
  bool IsShown() const;
  // On screen and interactable: a person could use it now.
  bool IsUsable() const { return IsShown() && IsInteractable(); }
  bool HasBinding(std::string_view label) const;
};

}  // namespace engine
