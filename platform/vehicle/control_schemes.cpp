/*
 * Turns the selected mobile input kind into one steering value and runs the drag widgets behind
 * two of those kinds. Pointer events and the per-frame Update change a widget's position through
 * Move, which publishes it as a fraction of full lock to the world's TouchDriveInput, where
 * SchemeSteering picks it up.
 */
#include "platform/vehicle/control_schemes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace platform {
namespace {

// Moves `value` towards 0 by at most `step`, never past it.
float TowardsZero(float value, float step) {
  if (value > 0) return std::max(0.0f, value - step);
  return std::min(0.0f, value + step);
}

}  // namespace

float SchemeSteering(const TouchDriveInput& input) {
  using Kind = VehicleSettings::MobileController;
  const VehicleSettings& settings = VehicleSettings::Current();
  switch (settings.mobileController) {
    case Kind::TouchScreen: return input.right - input.left;
    case Kind::SteeringWheel: return input.wheel;
    case Kind::Joystick: return input.joystick;
    case Kind::Gyro:
      // Landscape, the phone's right edge dipped reads a positive x.
      return engine::Mathf::Clamp(engine::Input::Acceleration().x * settings.gyroSensitivity, -1.0f, 1.0f);
  }
  return 0.0f;
}

// Out of line so that the class's vtable lives in this file.
DraggedSteering::~DraggedSteering() = default;

void DraggedSteering::OnPointerDown(const engine::PointerEventData&) {
  if (IsActiveAndEnabled()) pressed_ = true;
}

void DraggedSteering::OnPointerUp(const engine::PointerEventData&) { pressed_ = false; }

void DraggedSteering::OnDrag(const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  // A drag counts as a press too, so a widget hidden and shown again under a moving finger is held
  // again and Update does not pull it back.
  pressed_ = true;
  const float limit = std::max(Limit(), 1e-6f);
  // The stored position itself stops at full lock, so dragging back answers at once: a wheel at
  // 430 degrees dragged 100 pixels at 0.5 stops at 450, not 480.
  Move(engine::Mathf::Clamp(position_ + data.delta.x * PerPixel(), -limit, limit));
}

void DraggedSteering::Update() {
  if (pressed_ || position_ == 0.0f) return;
  // A negative reset speed counts as 0, since a negative step would push the widget away from the
  // centre.
  Move(TowardsZero(position_, std::max(ResetSpeed(), 0.0f) * engine::Time::DeltaTime()));
}

void DraggedSteering::OnDisable() {
  pressed_ = false;
  Move(0.0f);
}

void DraggedSteering::Move(float to) {
  position_ = to;
  // Limit can shrink after the last drag: 450 degrees held against a new limit of 300 gives 1.5,
  // published as 1. The tiny floor keeps a zero limit from dividing by zero.
  Publish(engine::Mathf::Clamp(position_ / std::max(Limit(), 1e-6f), -1.0f, 1.0f));
}

void CarSteeringWheel::Publish(float steering) { TouchDriveInput::Current().wheel = steering; }

void CarJoystick::Publish(float steering) { TouchDriveInput::Current().joystick = steering; }

}  // namespace platform
