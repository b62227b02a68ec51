#pragma once
// The steering widgets of the package's mobile input kinds beside the arrow buttons: a steering
// wheel turned by dragging across it, and a joystick whose knob is dragged sideways. Both ease
// back to the centre once the finger lifts. With the tilt kind the phone's accelerometer steers.
// SchemeSteering reads whichever the world's VehicleSettings selects.

#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"

namespace platform {

class TouchDriveInput;

// -1 (full left) to 1 (full right) from the selected kind: the arrow buttons, the wheel, the
// joystick or the tilt.
float SchemeSteering(const TouchDriveInput& input);

class CarSteeringWheel final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::DragHandler {
 public:
  float maximumSteeringAngle = 450.0f;  // degrees of wheel either way at full lock
  float degreesPerPixel = 0.5f;         // a sideways drag turns it this much per pixel
  float resetBackSpeed = 450.0f;        // degrees per second back to the centre once let go

  // The wheel's turn in degrees, positive to the right.
  float Angle() const { return angle_; }
  bool Pressed() const { return pressed_; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void Update() override;
  // A wheel taken off screen lets go and stands straight.
  void OnDisable() override;

 private:
  void Publish();
  float angle_ = 0.0f;
  bool pressed_ = false;
};

class CarJoystick final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
 public:
  float radius = 100.0f;      // pixels of knob travel to full lock
  float resetBackSpeed = 1.0f;  // full deflections per second back to the centre once let go

  float Horizontal() const { return x_; }
  bool Pressed() const { return pressed_; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Publish();
  float x_ = 0.0f;
  bool pressed_ = false;
};

}  // namespace platform
