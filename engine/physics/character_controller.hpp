#pragma once
// A walking capsule (y up) that code moves with Move: it slides along what it meets, climbs steps
// up to stepOffset and slopes up to slopeLimit, and is never moved by the simulation (no gravity;
// the caller adds its own fall). Other bodies collide with it as with a moving wall.

#include <cstdint>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

enum CollisionFlags : std::uint32_t {
  kCollidedNone = 0,
  kCollidedSides = 1u << 0,
  kCollidedAbove = 1u << 1,
  kCollidedBelow = 1u << 2,
};

class CharacterController final : public Collider {
 public:
  float slopeLimit = 45.0f;  // degrees; steeper ground is a wall
  float stepOffset = 0.3f;   // metres
  float radius = 0.5f;
  float height = 2.0f;  // end to end
  // Gap kept between the capsule and what it touches, in metres, so sweeps never start inside.
  float skinWidth = 0.01f;

  // Moves by `motion` (metres, world space) as far as the world allows. Does nothing while the
  // controller is disabled; it always starts from the object's current position, first pushed
  // out of anything it overlaps there (it was placed or enabled inside something, or something
  // was built or moved onto it).
  std::uint32_t Move(const Vector3& motion);

  bool isGrounded() const { return (collisionFlags_ & kCollidedBelow) != 0; }
  std::uint32_t collisionFlags() const { return collisionFlags_; }
  // Displacement of the last move over the frame time (m/s).
  Vector3 velocity() const { return velocity_; }

  ColliderShape Shape() const override;

 private:
  std::uint32_t Attempt(PhysicsWorld& physics, Vector3& position, const Vector3& motion, float step,
                        bool& steepLanding);
  bool Sweep(PhysicsWorld& physics, Vector3& position, const Vector3& delta, RaycastHit& hit);

  std::uint32_t collisionFlags_ = kCollidedNone;
  Vector3 velocity_;
  // Where the last move left the capsule's centre, and the world's solid revision then: while
  // both still hold, nothing can have come to overlap it.
  Vector3 lastEnd_;
  std::uint64_t lastRevision_ = 0;
};

}  // namespace engine
