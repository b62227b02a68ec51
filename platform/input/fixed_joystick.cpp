/*
 * Turns the pointer that pressed the joystick into an input vector and moves the knob to match. A
 * press stores the pointer's id, which marks the joystick as held; drags, the touch list read in
 * Update and the release all act through that id. Follow and Release write both the vector and the
 * knob, so the two stay together.
 */
#include "platform/input/fixed_joystick.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"

namespace platform {

void FixedJoystick::OnPointerDown(const engine::PointerEventData& data) {
  // A second finger or another button can't take over a held joystick.
  if (Held() || data.button != engine::PointerButton::Left) return;
  pointerId_ = data.pointerId;
  Follow(data.position);
}

void FixedJoystick::OnDrag(const engine::PointerEventData& data) {
  if (data.pointerId == pointerId_) Follow(data.position);
}

void FixedJoystick::OnPointerUp(const engine::PointerEventData& data) {
  if (data.pointerId == pointerId_) Release();
}

void FixedJoystick::Update() {
  // Negative ids are not looked up in the touch list; such a pointer moves the stick through
  // OnDrag alone.
  if (!Held() || pointerId_ < 0) return;
  engine::Touch touch;
  if (!engine::Input::FindTouchById(pointerId_, &touch)) return;
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    Release();
    return;
  }
  Follow(touch.position);
}

void FixedJoystick::OnDisable() { Release(); }

void FixedJoystick::Follow(engine::Vector2 screenPoint) {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  const engine::Rect screen = rect ? rect->ScreenRect() : engine::Rect();
  engine::Vector2 v;
  // A joystick of no size has no deflection to give.
  if (screen.width > 0 && screen.height > 0) {
    const engine::Vector2 offset = screenPoint - screen.Center();
    // Half the size is full deflection: on a rect 200 wide, 50 right of centre gives 0.5.
    v = {offset.x / (screen.width / 2), offset.y / (screen.height / 2)};
    const float length = v.Magnitude();
    if (length > 1.0f) v = v / length;
    if (length < deadZone) v = {};
  }
  input_ = v;
  if (engine::RectTransform* knob = handle.Get(); knob && rect)
    knob->anchoredPosition = {v.x * rect->Size().x / 2 * handleRange, v.y * rect->Size().y / 2 * handleRange};
}

void FixedJoystick::Release() {
  pointerId_ = kNone;
  input_ = {};
  if (engine::RectTransform* knob = handle.Get()) knob->anchoredPosition = {};
}

}  // namespace platform
