#pragma once
// Base of the widgets that can be switched off for input (greyed out): buttons, toggles,
// sliders, scrollbars and text fields.

#include "engine/ui/pointer_events.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class Selectable : public Widget {
 public:
  bool interactable = true;

  bool IsInteractable() const override { return interactable; }

 protected:
  // What a pointer handler checks before it acts: interactable, active and enabled.
  bool MayAct() const { return interactable && IsActiveAndEnabled(); }
  // The same, for a pointer: only the left button (or a finger) works a widget.
  bool MayAct(const PointerEventData& data) const { return data.button == PointerButton::Left && MayAct(); }
};

}  // namespace engine
