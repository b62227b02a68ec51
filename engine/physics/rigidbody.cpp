/*
 * Collects what pushes a body between physics steps. Forces and torques add up in force_ and
 * torque_, while linear impulses change velocity_ at once. Setting a velocity or pushing a
 * non-kinematic body also wakes it, except through AddForceAtPositionAsleep.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  WakeUp();
}

Vector3 Rigidbody::WorldCenterOfMass() const { return transform().TransformPoint(centerOfMass); }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic) return;
  // The floor keeps the impulse division finite when mass is zero or negative.
  const float m = mass < 1e-4f ? 1e-4f : mass;
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: force_ += force * m; break;
    // An impulse of 10 on a mass of 2 adds 5 to the velocity, which GetPointVelocity sees
    // immediately.
    case ForceMode::Impulse: velocity_ += force / m; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
  WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    // Kept apart because turning it into angular velocity takes the inertia; angularVelocity_
    // stays unchanged here.
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    // The two mass-free modes would need the inertia here; as a torque they act over one step.
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: torque_ += torque * (mass < 1e-4f ? 1e-4f : mass); break;
  }
  WakeUp();
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
  AddForce(force, mode);
  // An upward force of 10 applied 2 along x from the centre of mass gives a torque of 20 about z.
  const Vector3 arm = Vector3::Cross(worldPosition - WorldCenterOfMass(), force);
  // A velocity change at a point is the impulse m * dv there.
  if (mode == ForceMode::VelocityChange)
    AddTorque(arm * (mass < 1e-4f ? 1e-4f : mass), ForceMode::Impulse);
  else
    AddTorque(arm, mode);
}

// Acts like ForceMode::Force at a point but leaves the sleep flags alone.
void Rigidbody::AddForceAtPositionAsleep(const Vector3& force, const Vector3& worldPosition) {
  if (isKinematic) return;
  force_ += force;
  torque_ += Vector3::Cross(worldPosition - WorldCenterOfMass(), force);
}

void Rigidbody::Sleep() {
  // Sleep and WakeUp each clear the other's request, so the last call wins.
  sleepRequested_ = true;
  wakeRequested_ = false;
  sleeping_ = true;
}

void Rigidbody::WakeUp() {
  wakeRequested_ = true;
  sleepRequested_ = false;
  sleeping_ = false;
}

void Rigidbody::OnEnable() { World::Current().GetSystem<PhysicsWorld>().Add(*this); }
void Rigidbody::OnDisable() {
  // Does nothing when no world is current.
  if (World* w = World::CurrentOrNull()) w->GetSystem<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
