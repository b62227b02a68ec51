#pragma once
// The screen as fingers use it, for the program and tests: a finger put down, moved and lifted at
// screen points shows in the input's touch list (by its id) and reaches the widget under it as
// pointer events with that id. Each finger keeps what it pressed until it is lifted, whatever
// lies under it meanwhile, and several fingers are down at once.
//
// Down: the touch begins; pointer down on the topmost raycast target at the point (nothing while
// a screen cover is up), then potential drag to its drag handler. What answers the down, else
// what answers a click there, is what the finger pressed. Move: the touch moves; the first
// move begins a drag, every move drags (position and delta). Up: the touch ends; end drag if
// dragging, pointer up on what took the down, and a click on it when no drag began and the finger
// is lifted over it.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

class GameObject;

class TouchScreen final : public WorldSystem {
 public:
  explicit TouchScreen(World&) {}
  static TouchScreen& Current() { return World::Current().GetSystem<TouchScreen>(); }

  // The object that took the press, or null (nothing there, or the screen is covered); the finger
  // is on the screen either way. A finger already down is lifted first.
  GameObject* Down(int fingerId, Vector2 screenPoint);
  // False (nothing happens) for a finger that is not down.
  bool Move(int fingerId, Vector2 screenPoint);
  bool Up(int fingerId);

  bool IsDown(int fingerId) const;
  // Where the finger is; (0, 0) for one that is not down.
  Vector2 Position(int fingerId) const;

 private:
  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
    Ref<GameObject> hit;      // the raycast target it landed on
    Ref<GameObject> pressed;  // what took the down
    Ref<GameObject> dragged;  // the drag handler's object
    bool dragging = false;
  };
  Finger* Find(int fingerId);
  const Finger* Find(int fingerId) const;

  std::vector<Finger> fingers_;
};

}  // namespace engine
