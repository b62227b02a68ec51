#pragma once
// What a collision callback is told: the other side and the contact points of this fixed step.
// The data lives only for the call; keep copies, never references.

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vector3 point;   // world position on the other collider's surface
  Vector3 normal;  // unit, pointing from the other collider towards the receiver
  float separation = 0;  // negative while the two shapes overlap, in metres
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, null for a static one
  GameObject* gameObject = nullptr;
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;  // other's velocity minus the receiver's, at the start of the step
  Vector3 impulse;           // total solver impulse of the step along the normals, in N*s
};

}  // namespace engine
