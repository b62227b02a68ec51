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

void CarSteeringWheel::OnPointerDown(const engine::PointerEventData&) {
  if (IsActiveAndEnabled()) pressed_ = true;
}

void CarSteeringWheel::OnPointerUp(const engine::PointerEventData&) { pressed_ = false; }

void CarSteeringWheel::OnDrag(const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  pressed_ = true;
  const float limit = std::max(maximumSteeringAngle, 1e-3f);
  angle_ = engine::Mathf::Clamp(angle_ + data.delta.x * degreesPerPixel, -limit, limit);
  Publish();
}

void CarSteeringWheel::Update() {
  if (pressed_ || angle_ == 0.0f) return;
  angle_ = TowardsZero(angle_, std::max(resetBackSpeed, 0.0f) * engine::Time::DeltaTime());
  Publish();
}

void CarSteeringWheel::OnDisable() {
  pressed_ = false;
  angle_ = 0.0f;
  Publish();
}

void CarSteeringWheel::Publish() {
  const float limit = std::max(maximumSteeringAngle, 1e-3f);
  TouchDriveInput::Current().wheel = engine::Mathf::Clamp(angle_ / limit, -1.0f, 1.0f);
}

void CarJoystick::OnPointerDown(const engine::PointerEventData&) {
  if (IsActiveAndEnabled()) pressed_ = true;
}

void CarJoystick::OnPointerUp(const engine::PointerEventData&) { pressed_ = false; }

void CarJoystick::OnDrag(const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  pressed_ = true;
  x_ = engine::Mathf::Clamp(x_ + data.delta.x / std::max(radius, 1e-3f), -1.0f, 1.0f);
  Publish();
}

void CarJoystick::Update() {
  if (pressed_ || x_ == 0.0f) return;
  x_ = TowardsZero(x_, std::max(resetBackSpeed, 0.0f) * engine::Time::DeltaTime());
  Publish();
}

void CarJoystick::OnDisable() {
  pressed_ = false;
  x_ = 0.0f;
  Publish();
}

void CarJoystick::Publish() { TouchDriveInput::Current().joystick = x_; }

}  // namespace platform
