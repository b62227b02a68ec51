/*
 * Answers questions about a widget without knowing its kind's class: the name of its kind, whether
 * it is on screen, and whether a label is bound to one of its events.
 */
#include "engine/ui/widget.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

std::string_view WidgetKindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Button: return "Button";
    case WidgetKind::Toggle: return "Toggle";
    case WidgetKind::Slider: return "Slider";
    case WidgetKind::Scrollbar: return "Scrollbar";
    case WidgetKind::ScrollRect: return "ScrollRect";
    case WidgetKind::InputField: return "InputField";
    case WidgetKind::BoxSlider: return "BoxSlider";
  }
  return "?";
}

// A widget waiting for destruction counts as hidden even while still active and enabled.
bool Widget::IsShown() const { return IsActiveAndEnabled() && !DestroyPending() && Canvas::IsShown(gameObject()); }

bool Widget::HasBinding(std::string_view label) const {
  for (const WidgetEvent& e : Events())
    if (e.event->HasBinding(label)) return true;
  return false;
}

}  // namespace engine
