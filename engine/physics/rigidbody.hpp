#pragma once
// A body the physics world moves (dynamic) or that moves others as code drives it (kinematic).
// It takes every collider on its object and on children without a Rigidbody of their own.
// Velocities and forces are world space, metres and radians per second.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class ForceMode {
  Force,           // N, spread over the next fixed step
  Acceleration,    // m/s^2, ignores mass
  Impulse,         // N*s, at once
  VelocityChange,  // m/s, at once, ignores mass
};

// Kept for the renderer; the simulation never interpolates.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody final : public Component {
 public:
  // Read at every fixed step; changing mass, isKinematic or centerOfMass (by more than 0.1 mm)
  // rebuilds the body.
  float mass = 1.0f;  // kg, never below 1e-4
  float drag = 0.0f;         // fraction of the velocity lost per second (linear)
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  Vector3 centerOfMass;  // in the object's local space

  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v);
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& w);
  Vector3 WorldCenterOfMass() const;
  // Velocity of a world point fixed to the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode = ForceMode::Force);

  // Kinematic bodies reach the pose at the next fixed step, pushing what is in the way; a dynamic
  // body is placed there.
  void MovePosition(const Vector3& position) { movePosition_ = position; }
  void MoveRotation(const Quaternion& rotation) { moveRotation_ = rotation; }

  // A body at rest for a while sleeps until something touches it, a joint is made on it or code
  // wakes it (a velocity, a force, a torque, WakeUp). The forces of its wheels do not wake it,
  // unless one is driven.
  bool IsSleeping() const { return sleeping_; }
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelPhysics;
  // AddForceAtPosition that leaves a sleeping body asleep: the wheels under a body at rest go on
  // pressing on it, and would otherwise keep it awake for ever.
  void AddForceAtPositionAsleep(const Vector3& force, const Vector3& worldPosition);
  Vector3 velocity_, angularVelocity_;
  Vector3 force_, torque_;  // accumulated for the next step
  Vector3 angularImpulse_;  // applied at the next step (needs the inertia the world holds)
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  bool sleeping_ = false;
  bool wakeRequested_ = false;
  bool sleepRequested_ = false;
};

}  // namespace engine
