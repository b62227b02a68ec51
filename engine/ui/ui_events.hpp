#pragma once
// Delivers pointer events to widgets, for the program and tests (the person's finger).
//
// An event aimed at an object goes to the nearest object, from it up through its parents,
// that has a component answering it, and there to EVERY answering component that is active and
// enabled, in component order. Nothing reaches an inactive object, one waiting for destruction,
// or one under a disabled canvas.

#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class GameObject;

enum class PointerEventKind { Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

class UiEvents {
 public:
  // Returns the object that received it; null when none did. Valid for the length of the call.
  static GameObject* Send(PointerEventKind kind, GameObject& target, const PointerEventData& data);
  // To this object only, no search up; true when some component received it.
  static bool SendTo(PointerEventKind kind, GameObject& object, const PointerEventData& data);
  // The object Send would deliver to; null when none.
  static GameObject* HandlerObject(PointerEventKind kind, GameObject& target);

  // Down, potential drag (to the drag handler's object), up, click, at the centre of the
  // target's screen rect (or (0, 0) without one). True when the click reached a handler;
  // whether it did anything is the handler's business (a non-interactable button ignores it).
  static bool Press(GameObject& target);
  // Down, then to the nearest object with a drag handler: potential drag, begin drag, one drag
  // by `delta` pixels, end drag; then up. No click: a drag is not a click. True when a drag
  // handler was reached.
  static bool Drag(GameObject& target, Vector2 delta);
  // Clicks an input field on the object, sets its text (notified), and ends the edit. False
  // when there is no usable input field there.
  static bool Type(GameObject& target, std::string text);
};

}  // namespace engine
