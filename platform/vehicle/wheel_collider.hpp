#pragma once
// One wheel of the vehicle-physics package: its size and suspension as the car's setters leave
// them, and the engine's raycast wheel that carries the body on them. The wheel hangs from this
// object and joins the nearest Rigidbody above it at its first fixed step, whatever that body
// is: a car's, a trailer's.

#include "engine/core/component.hpp"
#include "engine/physics/wheel_physics.hpp"

namespace engine {
class Rigidbody;
}

namespace platform {

class WheelCollider final : public engine::Component {
 public:
  float radius = 0.34f;              // metres
  float suspensionDistance = 0.2f;   // metres of travel
  float camber = 0.0f;               // degrees, negative leans the top inwards

  // Spring, damper, torques and steering are set here; radius and travel are copied from the
  // fields above at every fixed step.
  engine::WheelPhysics wheel;

  // What the wheel did in the last fixed step.
  bool isGrounded() const { return wheel.IsGrounded(); }
  bool GetGroundHit(engine::WheelHit& hit) const { return wheel.GetGroundHit(hit); }
  float rpm() const { return wheel.Rpm(); }
  // How far out the suspension hangs, as a share of suspensionDistance: 1 fully out (and in the
  // air), 0 pressed up to the mount, below 0 past it. Measured from the last contact in this
  // object's space, so that anti-roll bars on a car and on a trailer weigh it alike.
  float SuspensionTravel() const;

  void FixedUpdate() override;
  void OnDisable() override;

  // The wheel's pose after the last step, as the rim is drawn: the engine wheel's centre, steer
  // and spin, leaned by the camber about the wheel's forward axis (top inwards when negative, on
  // either side of the car).
  void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
};

// One pass of an anti-roll bar between the two wheels of an axle under `body`: the bar twists by
// the difference of their travels times `stiffness` (N for a whole travel), pulling the side that
// hangs further out down onto its wheel and lifting the side pressed further in. A wheel in the
// air takes no force. Cars and trailers share it.
void ApplyAntiRoll(engine::Rigidbody& body, const WheelCollider& left, const WheelCollider& right, float stiffness);

}  // namespace platform
