#include "game/character/fixed_touch_field.hpp"

#include "engine/input/input.hpp"

namespace game {

void FixedTouchField::OnPointerDown(const engine::PointerEventData& data) {
  Pressed = true;
  PointerId = data.pointerId;
  PointerOld = data.position;
}

void FixedTouchField::OnPointerUp(const engine::PointerEventData&) { Pressed = false; }

void FixedTouchField::Update() {
  if (!Pressed) {
    TouchDist = {};
    return;
  }
  engine::Touch touch;
  // A mouse pointer has a negative id and no touch; so does a finger already gone from the list.
  const engine::Vector2 p = PointerId >= 0 && engine::Input::FindTouchById(PointerId, &touch)
                                ? touch.position
                                : engine::Input::State().MousePosition();
  TouchDist = p - PointerOld;
  PointerOld = p;
}

}  // namespace game
