#pragma once
// A joint between the Rigidbody on its object and a connected body, axis by axis: each of the
// three linear and three angular axes of the joint's frame is locked, limited or free. The frame
// and the anchor on the connected body are taken from the two bodies' relative pose at the
// moment the body is connected, so what the joint holds is the pose they had then. Without a
// connected body the joint holds nothing.
//
// The physics world reads the joint at every fixed step: a change of motions, limits or
// connection counts from the next step.

#include <cstdint>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;

// Numbered as the game's stored joint set-ups number them.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint final : public Component {
 public:
  // The joint's frame on this object, read when a body is connected: its origin in the object's
  // space, its x axis and (made square to x) its y axis; z completes them.
  Vector3 anchor;
  Vector3 axis{1, 0, 0};
  Vector3 secondaryAxis{0, 1, 0};

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

  // Limited axes move this far either way from the connected pose: metres for the linear axes;
  // degrees for the angular ones, below and above for x, either way for y and z. Of the three
  // angular axes, the one most held (locked, else limited to the smallest range) is kept within
  // 89.9 degrees either way, where the joint's angles stay well defined.
  float linearLimit = 0;
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  float angularYLimit = 0;
  float angularZLimit = 0;

  // Above these (N, N*m, measured after each fixed step at the anchor) the joint breaks: the
  // connected body is cleared, every axis is freed, Broken() reads true and the joint's object
  // gets the message "OnJointBreak" with the force, after that step's trigger and collision
  // callbacks.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  // Whether the two bodies still collide with each other while joined.
  bool enableCollision = false;
  // Kept as set: the joint has no drives or targets, the only things the flag would move into
  // world space, so it changes nothing in what the joint holds.
  bool configuredInWorldSpace = false;

  // The connected body, or null.
  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  // Connects `body` (another object's Rigidbody), taking the anchor and the frame from the
  // present poses of the two objects. Null unhitches: the connection ends and every axis is
  // freed. A body that is gone reads as none.
  void SetConnectedBody(Rigidbody* body);
  // The anchor in the connected object's space, as the last connection took it.
  Vector3 ConnectedAnchor() const { return connectedAnchor_; }

  // Sets every motion to free.
  void FreeAllMotions();
  bool AllFree() const;

  // Broke since the last connection.
  bool Broken() const { return broken_; }
  // What the joint did to this object's body in the last fixed step (world space, the torque
  // about the anchor); zero while it holds nothing.
  Vector3 CurrentForce() const { return currentForce_; }
  Vector3 CurrentTorque() const { return currentTorque_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connected_;
  Vector3 anchorOnSelf_;  // `anchor` at connection
  Vector3 connectedAnchor_;
  Quaternion frameOnSelf_;       // the joint's axes in this object's space, at connection
  Quaternion frameOnConnected_;  // the same axes in the connected object's space
  std::uint64_t connection_ = 0;  // grows with every connection, so the world builds anew
  bool broken_ = false;
  Vector3 currentForce_, currentTorque_;
};

}  // namespace engine
