#pragma once
// Delivers pointer events to widgets, for the program and tests (the person's finger).
//
// An event aimed at an object goes to the nearest object, from it up through its parents,
// that has a component answering it, and there to EVERY answering component that is active and
// enabled, in component order. Nothing reaches an inactive object, one waiting for destruction,
// or one under a disabled canvas.
//
// A finger (Press, Drag, Type, Hold) lands where a touch screen would put it: on the topmost
// raycast target under the centre of the object it is put on. The object itself counts as hit
// where it stands; a shown Graphic with raycastTarget set whose rect holds the point lies above
// it when its root canvas has a higher sorting order, or the same order and it comes later in the
// hierarchy (children over parents, later siblings over earlier ones). What lies above outside
// the object's own subtree covers it and takes the press instead. While a ScreenCover is up (a
// full-screen ad) nothing but a release reaches the game.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class GameObject;

enum class PointerEventKind { Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

// Where a finger put on an object lands.
struct PressLanding {
  // What takes the press: the object, something in its subtree, or what covers it. Null under a
  // screen cover. Valid for the length of the call.
  GameObject* object = nullptr;
  bool reachesTarget = false;  // object is the target or lies within its subtree
  std::string screenCover;     // what covers the whole screen, "" when nothing does
};

class UiEvents {
 public:
  // The topmost raycast target under a screen point (see above); null when none.
  static GameObject* RaycastAt(Vector2 screenPoint);
  // Where a finger put on the centre of `target` lands. An object without a RectTransform has no
  // place on screen: nothing covers it.
  static PressLanding Landing(GameObject& target);

  // Returns the object that received it; null when none did. Valid for the length of the call.
  static GameObject* Send(PointerEventKind kind, GameObject& target, const PointerEventData& data);
  // To this object only, no search up; true when some component received it.
  static bool SendTo(PointerEventKind kind, GameObject& object, const PointerEventData& data);
  // The object Send would deliver to; null when none.
  static GameObject* HandlerObject(PointerEventKind kind, GameObject& target);

  // Down, potential drag (to the drag handler's object), up, click, at the centre of the
  // target's screen rect (or (0, 0) without one), delivered where the finger lands. True when
  // the click reached a handler at or above the target; whether it did anything is the
  // handler's business (a non-interactable button ignores it). A covered target gets nothing
  // (what covers it gets the press) and reads false.
  static bool Press(GameObject& target);
  // Down, then to the nearest object with a drag handler: potential drag, begin drag, one drag
  // by `delta` pixels, end drag; then up. No click: a drag is not a click. True when a drag
  // handler was reached from the target (not covered).
  static bool Drag(GameObject& target, Vector2 delta);
  // Clicks an input field on the object, sets its text (notified), and ends the edit. False
  // when there is no usable input field there, or it is covered.
  static bool Type(GameObject& target, std::string text);
  // A finger held down on the target: Down where it lands. The object that received it, or null.
  static GameObject* Hold(GameObject& target);
  // A finger put down at a screen point of the target rather than at its centre (a colour box is
  // pressed where the colour is), landing on the topmost raycast target there, moved by `delta`
  // pixels unless that is zero, and lifted: down, potential drag, then for a move begin drag, one
  // drag and end drag; up, and a click when it did not move. False when the point lies outside
  // the target or something else there takes the finger.
  static bool TouchAt(GameObject& target, Vector2 point, Vector2 delta);
};

// A drag that lasts as long as its owner wants: frames may pass between its steps, so what reads
// the time of a drag (a quick swipe against a slow pull) sees it. Begin puts the finger down where
// it lands and begins the drag on the nearest drag handler; each Move is one drag notification; End
// (or the gesture's end) ends the drag and lifts the finger. Every step asks whether its objects
// still live, so a handler may destroy them at any point.
class DragGesture {
 public:
  // Down, then potential drag and begin drag on the drag handler's object, at the centre of the
  // target's screen rect.
  explicit DragGesture(GameObject& target);
  ~DragGesture();
  DragGesture(const DragGesture&) = delete;
  DragGesture& operator=(const DragGesture&) = delete;

  // A drag handler was reached from the target, which nothing covers.
  bool Reaches() const { return reaches_; }
  // One drag notification, `delta` pixels on from the last one.
  void Move(Vector2 delta);
  // End drag, then up. Once only; later calls do nothing.
  void End();

 private:
  Ref<GameObject> hit_;         // where the finger landed
  Ref<GameObject> dragObject_;  // what the drag goes to
  PointerEventData data_;
  bool reaches_ = false;
  bool ended_ = false;
};

}  // namespace engine
