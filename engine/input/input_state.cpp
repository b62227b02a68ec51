/*
 * Turns injected changes into readings that belong to single frames. A change is stamped with the
 * number from ChangeFrame, and the down and up queries compare that stamp with Frame, so nothing
 * has to be reset when a frame ends. Buttons, keys and mouse buttons share Press for this. Touches
 * carry their own stamps, and the public touch methods bring the list up to date through
 * AgeTouches before they use it.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.hpp"

namespace engine {

InputState::InputState(World& world) : world_(world) {
  for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) DefineAxis(axis);
  for (const char* button : {"Jump", "Fire1", "Fire2", "Fire3", "Submit", "Cancel"}) DefineButton(button);
}

// A name already defined keeps its entry: defining an axis again while it holds 0.5 leaves it at
// 0.5.
void InputState::DefineAxis(std::string name) { axes_.try_emplace(std::move(name), 0.0f); }
void InputState::DefineButton(std::string name) { buttons_.try_emplace(std::move(name)); }

bool InputState::HasAxis(std::string_view name) const { return axes_.count(std::string(name)) != 0; }
bool InputState::HasButton(std::string_view name) const { return buttons_.count(std::string(name)) != 0; }

// A change made between frames belongs to the frame about to run.
std::uint64_t InputState::ChangeFrame() const {
  // With frameCount at 10, a change made inside the frame is stamped 10, and one made after that
  // frame is stamped 11, so its down or up reads true once the count reaches 11.
  const std::uint64_t frame = world_.GetTime().frameCount;
  return world_.InFrame() ? frame : frame + 1;
}

std::uint64_t InputState::Frame() const { return world_.GetTime().frameCount; }

void InputState::ReportUnknown(std::string_view kind, std::string_view name) {
  // The kind is part of the entry, so an unknown name used both as an axis and as a button is
  // logged once for each.
  if (!reported_.insert(std::string(kind) + ':' + std::string(name)).second) return;
  Log::Error("Input: " + std::string(kind) + " \"" + std::string(name) + "\" is not defined");
}

void InputState::SetAxis(std::string_view name, float value) {
  auto it = axes_.find(std::string(name));
  if (it == axes_.end()) {
    ReportUnknown("axis", name);
    return;
  }
  if (std::isnan(value)) {
    Log::Warning("Input: axis \"" + std::string(name) + "\" given NaN, kept at its value");
    return;
  }
  it->second = value;
}

float InputState::GetAxis(std::string_view name) {
  auto it = axes_.find(std::string(name));
  if (it != axes_.end()) return it->second;
  ReportUnknown("axis", name);
  return 0.0f;
}

void InputState::Press(ButtonState& state, bool down) const {
  // Setting the state it already has keeps the old stamp: a button set down in frames 5, 6 and 7
  // reads as down only in 5. Releasing one that is not held gives no up either.
  if (state.held == down) return;
  state.held = down;
  (down ? state.downFrame : state.upFrame) = ChangeFrame();
}

InputState::ButtonState* InputState::DefinedButton(std::string_view name) {
  auto it = buttons_.find(std::string(name));
  if (it != buttons_.end()) return &it->second;
  ReportUnknown("button", name);
  return nullptr;
}

void InputState::SetButton(std::string_view name, bool down) {
  if (ButtonState* s = DefinedButton(name)) Press(*s, down);
}
bool InputState::GetButton(std::string_view name) {
  const ButtonState* s = DefinedButton(name);
  return s && s->held;
}
bool InputState::GetButtonDown(std::string_view name) {
  const ButtonState* s = DefinedButton(name);
  // A button never pressed still carries kNever, the largest 64-bit value, so it does not match a
  // real frame number, not even frame 0.
  return s && s->downFrame == Frame();
}
bool InputState::GetButtonUp(std::string_view name) {
  const ButtonState* s = DefinedButton(name);
  return s && s->upFrame == Frame();
}

// The first set of a key creates its entry, starting as not held.
void InputState::SetKey(std::string_view name, bool down) { Press(keys_[std::string(name)], down); }

const InputState::ButtonState* InputState::KeyState(std::string_view name) const {
  auto it = keys_.find(std::string(name));
  return it == keys_.end() ? nullptr : &it->second;
}

bool InputState::GetKey(std::string_view name) const {
  const ButtonState* s = KeyState(name);
  return s && s->held;
}
bool InputState::GetKeyDown(std::string_view name) const {
  const ButtonState* s = KeyState(name);
  return s && s->downFrame == Frame();
}
bool InputState::GetKeyUp(std::string_view name) const {
  const ButtonState* s = KeyState(name);
  return s && s->upFrame == Frame();
}

// Checks the range before the array is indexed; the setter calls it for this check and its error,
// then indexes the array itself because the pointer given here is const.
const InputState::ButtonState* InputState::MouseState(int button) const {
  if (button >= 0 && button < 3) return &mouseButtons_[button];
  Log::Error("Input: there is no mouse button " + std::to_string(button));
  return nullptr;
}

void InputState::SetAcceleration(Vector3 g) {
  auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  acceleration_ = {finite(g.x), finite(g.y), finite(g.z)};
}

void InputState::SetMouseButton(int button, bool down) {
  if (MouseState(button)) Press(mouseButtons_[button], down);
}
bool InputState::GetMouseButton(int button) const {
  const ButtonState* s = MouseState(button);
  return s && s->held;
}
bool InputState::GetMouseButtonDown(int button) const {
  const ButtonState* s = MouseState(button);
  return s && s->downFrame == Frame();
}
bool InputState::GetMouseButtonUp(int button) const {
  const ButtonState* s = MouseState(button);
  return s && s->upFrame == Frame();
}

// Touches last changed in an earlier frame settle: fresh ones become Stationary, lifted ones
// go. Done when touches are read or changed, so no frame hook is needed.
void InputState::AgeTouches() {
  const std::uint64_t frame = Frame();
  // Lifted touches must go before the loop below, which would otherwise turn them Stationary and
  // keep them. The test uses Frame, not ChangeFrame: a touch lifted between frames 10 and 11 is
  // stamped 11, stays listed through frame 11 and is dropped at the first touch call in frame 12.
  std::erase_if(touches_, [frame](const TouchRecord& r) {
    return r.frame < frame && (r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled);
  });
  for (TouchRecord& r : touches_)
    if (r.frame < frame) {
      r.touch.phase = TouchPhase::Stationary;
      r.touch.deltaPosition = Vector2::Zero();
    }
}

InputState::TouchRecord* InputState::FindTouch(int fingerId, std::string_view action) {
  AgeTouches();
  // Lifted touches are passed over although still listed, so a finger cannot be moved or lifted
  // again after its end.
  for (TouchRecord& r : touches_)
    if (r.touch.fingerId == fingerId && r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled)
      return &r;
  Log::Warning("Input: cannot " + std::string(action) + " finger " + std::to_string(fingerId) +
               ", it is not touching");
  return nullptr;
}

void InputState::BeginTouch(int fingerId, Vector2 position) {
  AgeTouches();
  // A finger that begins again replaces its old record, held or just lifted, which keeps at most
  // one record per finger; the searches by id stop at the first match.
  std::erase_if(touches_, [fingerId](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
  touches_.push_back({Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began}, ChangeFrame()});
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
  TouchRecord* r = FindTouch(fingerId, "move");
  if (!r) return;
  const std::uint64_t frame = ChangeFrame();
  // Within one frame the moves add up; a new frame starts from no movement.
  if (r->frame != frame) r->touch.deltaPosition = Vector2::Zero();
  // The difference needs the old position, so it is added before the position is replaced. Moves
  // in x from 10 to 15 to 12 within one frame add 5 and then -3, giving 2.
  r->touch.deltaPosition += position - r->touch.position;
  r->touch.position = position;
  // Began survives only a move in the same frame. A touch begun in frame 10 and moved after that
  // frame has stamp 10 against 11, so it becomes Moved. The stamp is renewed last because the
  // tests above need the old one.
  if (r->touch.phase != TouchPhase::Began || r->frame != frame) r->touch.phase = TouchPhase::Moved;
  r->frame = frame;
}

void InputState::EndTouch(int fingerId) {
  if (TouchRecord* r = FindTouch(fingerId, "lift")) {
    r->touch.phase = TouchPhase::Ended;
    r->frame = ChangeFrame();
  }
}

void InputState::CancelTouch(int fingerId) {
  if (TouchRecord* r = FindTouch(fingerId, "cancel")) {
    r->touch.phase = TouchPhase::Canceled;
    r->frame = ChangeFrame();
  }
}

std::vector<Touch> InputState::Touches() {
  AgeTouches();
  std::vector<Touch> out;
  out.reserve(touches_.size());
  for (const TouchRecord& r : touches_) out.push_back(r.touch);
  return out;
}

int InputState::TouchCount() {
  AgeTouches();
  return static_cast<int>(touches_.size());
}

Touch InputState::GetTouch(int index) {
  AgeTouches();
  // The range is checked against the aged list. Aging twice in one frame changes nothing more, so
  // an index below TouchCount stays valid until a touch begins or a new frame starts.
  if (index < 0 || index >= static_cast<int>(touches_.size())) {
    Log::Error("Input: there is no touch " + std::to_string(index));
    return {};
  }
  return touches_[static_cast<std::size_t>(index)].touch;
}

bool InputState::FindTouchById(int fingerId, Touch* out) {
  AgeTouches();
  // A finger lifted in this frame is still found here, unlike in FindTouch, so the caller can see
  // its Ended or Canceled phase.
  for (const TouchRecord& r : touches_)
    if (r.touch.fingerId == fingerId) {
      if (out) *out = r.touch;
      return true;
    }
  return false;
}

}  // namespace engine
