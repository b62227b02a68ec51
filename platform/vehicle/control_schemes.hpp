#pragma once
// The steering widgets of the package's mobile input kinds beside the arrow buttons: a steering
// wheel turned by dragging across it, and a joystick whose knob is dragged sideways. Both ease
// back to the centre once the finger lifts. With the tilt kind the phone's accelerometer steers.
// SchemeSteering reads whichever the world's VehicleSettings selects.

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"

namespace platform {

class TouchDriveInput;

// -1 (full left) to 1 (full right) from the selected kind: the arrow buttons, the wheel, the
// joystick or the tilt.
float SchemeSteering(const TouchDriveInput& input);

// What the wheel and the joystick share: a sideways drag moves it, up to full lock either way, and
// let go it eases back to the centre; what it holds reaches TouchDriveInput through Publish.
class DraggedSteering : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::DragHandler {
 public:
  ~DraggedSteering() override;

  bool Pressed() const { return pressed_; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void Update() override;
  // Taken off screen it lets go and stands straight at once.
  void OnDisable() override;

 protected:
  // In the widget's own units: full lock, a pixel of drag, the way back per second.
  virtual float Limit() const = 0;
  virtual float PerPixel() const = 0;
  virtual float ResetSpeed() const = 0;
  // -1..1 to the touch input.
  virtual void Publish(float steering) = 0;
  float Position() const { return position_; }

 private:
  void Move(float to);
  float position_ = 0.0f;
  bool pressed_ = false;
};

class CarSteeringWheel final : public DraggedSteering {
 public:
  float maximumSteeringAngle = 450.0f;  // degrees of wheel either way at full lock
  float degreesPerPixel = 0.5f;         // a sideways drag turns it this much per pixel
  float resetBackSpeed = 450.0f;        // degrees per second back to the centre once let go

  // The wheel's turn in degrees, positive to the right.
  float Angle() const { return Position(); }

 protected:
  float Limit() const override { return maximumSteeringAngle; }
  float PerPixel() const override { return degreesPerPixel; }
  float ResetSpeed() const override { return resetBackSpeed; }
  void Publish(float steering) override;
};

class CarJoystick final : public DraggedSteering {
 public:
  float radius = 100.0f;        // pixels of knob travel to full lock
  float resetBackSpeed = 1.0f;  // full deflections per second back to the centre once let go

  float Horizontal() const { return Position(); }

 protected:
  float Limit() const override { return 1.0f; }
  float PerPixel() const override { return 1.0f / std::max(radius, 1e-3f); }
  float ResetSpeed() const override { return resetBackSpeed; }
  void Publish(float steering) override;
};

}  // namespace platform
