/*
 * Turns finger contacts into touch input and pointer events, with one record per finger that is
 * down. Down decides which objects the finger works with, and Move and Up use those stored
 * references instead of searching for new targets. Handlers run inside these calls and may destroy
 * objects or lift fingers, so references are asked again after events and records are looked up
 * anew.
 */
#include "engine/ui/touch_screen.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/screen_cover.hpp"
#include "engine/ui/ui_events.hpp"

namespace engine {
namespace {

// Walks up from the object to the root of its hierarchy; the object counts as within itself, and
// null is within nothing.
bool Within(const GameObject* object, const GameObject& root) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

TouchScreen::Finger* TouchScreen::Find(int fingerId) {
  for (Finger& f : fingers_)
    if (f.id == fingerId) return &f;
  return nullptr;
}

const TouchScreen::Finger* TouchScreen::Find(int fingerId) const {
  for (const Finger& f : fingers_)
    if (f.id == fingerId) return &f;
  return nullptr;
}

bool TouchScreen::IsDown(int fingerId) const { return Find(fingerId) != nullptr; }

Vector2 TouchScreen::Position(int fingerId) const {
  const Finger* f = Find(fingerId);
  return f ? f->position : Vector2{};
}

GameObject* TouchScreen::Down(int fingerId, Vector2 screenPoint) {
  // Lifting first keeps one record per id, and the earlier press gets its release events.
  if (IsDown(fingerId)) Up(fingerId);
  Input::State().BeginTouch(fingerId, screenPoint);
  Finger finger;
  finger.id = fingerId;
  finger.position = finger.pressPosition = screenPoint;
  GameObject* hit = ScreenCover::Current().IsUp() ? nullptr : UiEvents::RaycastAt(screenPoint);
  if (hit) {
    finger.hit = hit;
    PointerEventData data;
    data.position = data.pressPosition = screenPoint;
    data.pointerId = fingerId;
    // Send climbs from the hit object to the nearest handler, so this may be a parent: a finger on
    // a button's label can press the button.
    finger.pressed = UiEvents::Send(PointerEventKind::Down, *hit, data);
    // The down may have hidden or destroyed what it landed on: every handle is asked again.
    GameObject* still = finger.hit.Get();
    // A button answers the click only: it is what the finger pressed.
    if (!finger.pressed && still) finger.pressed = UiEvents::HandlerObject(PointerEventKind::Click, *still);
    if (still) {
      finger.dragged = UiEvents::HandlerObject(PointerEventKind::Drag, *still);
      if (GameObject* d = finger.dragged.Get()) UiEvents::SendTo(PointerEventKind::InitializePotentialDrag, *d, data);
    }
  }
  fingers_.push_back(finger);
  return finger.pressed.Get();
}

bool TouchScreen::Move(int fingerId, Vector2 screenPoint) {
  Finger* f = Find(fingerId);
  if (!f) return false;
  Input::State().MoveTouch(fingerId, screenPoint);
  PointerEventData data;
  // Taken before the stored position is overwritten below; from (10, 10) to (14, 9) it is (4, -1).
  data.delta = screenPoint - f->position;
  data.position = screenPoint;
  data.pressPosition = f->pressPosition;
  data.pointerId = fingerId;
  f->position = screenPoint;
  if (GameObject* d = f->dragged.Get()) {
    data.dragging = true;
    if (!f->dragging) {
      // Set before the event goes out, so a handler that lifts this finger during BeginDrag still
      // causes an EndDrag.
      f->dragging = true;
      UiEvents::SendTo(PointerEventKind::BeginDrag, *d, data);
    }
    // A handler may have lifted or moved fingers: look this one up again.
    if (GameObject* still = Find(fingerId) ? Find(fingerId)->dragged.Get() : nullptr)
      UiEvents::SendTo(PointerEventKind::Drag, *still, data);
  }
  return true;
}

bool TouchScreen::Up(int fingerId) {
  const auto it = std::find_if(fingers_.begin(), fingers_.end(), [fingerId](const Finger& f) { return f.id == fingerId; });
  if (it == fingers_.end()) return false;
  // The record is copied and erased before any event is sent, so a handler that lifts the same
  // finger again gets false instead of a second release.
  const Finger f = *it;
  fingers_.erase(it);
  Input::State().EndTouch(fingerId);
  PointerEventData data;
  data.position = f.position;
  data.pressPosition = f.pressPosition;
  data.pointerId = fingerId;
  data.dragging = f.dragging;
  if (GameObject* d = f.dragged.Get(); d && f.dragging) UiEvents::SendTo(PointerEventKind::EndDrag, *d, data);
  data.dragging = false;
  if (GameObject* p = f.pressed.Get()) {
    UiEvents::SendTo(PointerEventKind::Up, *p, data);
    GameObject* under = ScreenCover::Current().IsUp() ? nullptr : UiEvents::RaycastAt(f.position);
    GameObject* stillPressed = f.pressed.Get();
    GameObject* hit = f.hit.Get();
    // The click starts at the object first hit, but the release only has to land within the
    // pressed one: pressing a button's label and lifting over its background still clicks.
    if (stillPressed && hit && !f.dragging && Within(under, *stillPressed)) UiEvents::Send(PointerEventKind::Click, *hit, data);
  }
  return true;
}

}  // namespace engine
