/*
 * Records the pose two bodies have when they are connected, as an anchor and a frame in each one's
 * space. The physics world builds its constraint from these at the next step and writes back the
 * forces and any break. Motions are set apart from the connection, and with all six free no
 * constraint is built.
 */
#include "engine/physics/configurable_joint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

// The rotation that takes the unit axes to the joint's: x along `axis`, y along `secondary`
// made square to it. Axes that give no frame (zero, or lined up) give the object's own.
Quaternion JointFrame(const Vector3& axis, const Vector3& secondary) {
  // For x (1,0,0) and secondary (1,1,0), z is (0,0,1) and z cross x gives y as (0,1,0).
  const Vector3 x = axis.Normalized();
  const Vector3 z = Vector3::Cross(x, secondary).Normalized();
  if (x == Vector3() || z == Vector3()) return Quaternion::Identity();
  return Quaternion::LookRotation(z, Vector3::Cross(z, x));
}

}  // namespace

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
  if (body && &body->gameObject() == &gameObject()) {
    Log::Error("ConfigurableJoint on '" + gameObject().name + "': cannot connect its own body");
    return;
  }
  // The world compares this count, so connecting the same body again still rebuilds the constraint
  // with the new pose.
  ++connection_;
  currentForce_ = currentTorque_ = Vector3();
  if (!body) {
    connected_.Reset();
    // Motions stay free after this, so a later connection holds nothing until they are set again.
    FreeAllMotions();
    return;
  }
  const Transform& self = transform();
  const Transform& other = body->transform();
  frameOnSelf_ = JointFrame(axis, secondaryAxis);
  anchorOnSelf_ = anchor;
  const Vector3 at = self.TransformPoint(anchor);
  // The frame goes through world space: out by this object's rotation, then into the other's by
  // its inverse.
  const Quaternion frame = self.Rotation() * frameOnSelf_;
  connectedAnchor_ = other.InverseTransformPoint(at);
  frameOnConnected_ = (Quaternion::Inverse(other.Rotation()) * frame).Normalized();
  connected_ = Ref<Rigidbody>(body);
  broken_ = false;
}

void ConfigurableJoint::FreeAllMotions() {
  for (ConfigurableJointMotion* m : {&xMotion, &yMotion, &zMotion, &angularXMotion, &angularYMotion, &angularZMotion})
    *m = ConfigurableJointMotion::Free;
}

bool ConfigurableJoint::AllFree() const {
  for (ConfigurableJointMotion m : {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion})
    if (m != ConfigurableJointMotion::Free) return false;
  return true;
}

void ConfigurableJoint::OnEnable() { World::Current().GetSystem<PhysicsWorld>().Add(*this); }
void ConfigurableJoint::OnDisable() {
  currentForce_ = currentTorque_ = Vector3();
  if (World* w = World::CurrentOrNull()) w->GetSystem<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
