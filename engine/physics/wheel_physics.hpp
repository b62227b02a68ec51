#pragma once
// A raycast wheel on a Rigidbody: a spring and damper between the body and the ground under the
// wheel, and the tyre's driving, braking and cornering forces at the contact. It steps itself at
// each fixed step, before the simulation, while attached.
//
// The wheel hangs from its mount (a transform on the body): the suspension top is the mount's
// position and the ray goes down the mount's up axis by suspensionDistance + radius. Forces are
// newtons, torques newton metres, the steer angle degrees about the mount's up axis.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;
class Collider;

struct WheelHit {
  Vector3 point;     // contact, world space
  Vector3 normal;    // ground normal at the contact
  float force = 0;   // suspension force pressing the tyre on the ground, N
  // Grip the tyre asks for along its rolling direction, as a share of what it has: beyond +-1 it
  // spins or locks.
  float forwardSlip = 0;
  float sidewaysSlip = 0;  // m/s the contact slides across the rolling direction
  Collider* collider = nullptr;  // valid until the next step
};

class WheelPhysics {
 public:
  WheelPhysics() = default;
  ~WheelPhysics();
  WheelPhysics(const WheelPhysics&) = delete;
  WheelPhysics& operator=(const WheelPhysics&) = delete;

  float radius = 0.34f;             // m
  float suspensionDistance = 0.2f;  // m of travel below the mount
  float spring = 35000.0f;          // N per metre of compression
  float damper = 4500.0f;           // N per m/s of compression speed
  float mass = 20.0f;               // kg; only turns the wheel while it is off the ground
  float motorTorque = 0;            // N*m, positive drives forwards
  float brakeTorque = 0;            // N*m, never below 0
  float steerAngle = 0;             // degrees, positive turns right
  float friction = 1.0f;            // grip as a multiple of the load, both ways

  // Starts stepping with `body` from the current world's physics; `mount` is on the body.
  void Attach(Rigidbody& body, Transform& mount);
  void Detach();
  bool Attached() const { return attached_; }

  bool IsGrounded() const { return grounded_; }
  // The contact of the last step; false when the wheel was in the air.
  bool GetGroundHit(WheelHit& hit) const;
  float Rpm() const { return rpm_; }
  // Where the wheel's centre is and how it is turned (steer and spin) after the last step.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

  // One step of `seconds`: the ray, then the forces on the body. Called by the physics world.
  void Step(float seconds);

 private:
  Ref<Rigidbody> body_;
  Ref<Transform> mount_;
  bool attached_ = false;
  bool grounded_ = false;
  WheelHit hit_;
  float compression_ = 0;  // m, from fully extended
  float rpm_ = 0;
  float spinDegrees_ = 0;  // rolled angle, for the pose
  // The commands of the last step: a new one wakes the body.
  float lastMotorTorque_ = 0, lastBrakeTorque_ = 0, lastSteerAngle_ = 0;
};

}  // namespace engine
