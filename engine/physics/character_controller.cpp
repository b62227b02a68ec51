#include "engine/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;
}  // namespace

ColliderShape CharacterController::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = 1;
  return s;
}

// Moves the capsule centre along delta until it meets something, stopping skinWidth short.
bool CharacterController::Sweep(PhysicsWorld& physics, Vector3& position, const Vector3& delta, RaycastHit& hit) {
  const float length = delta.Magnitude();
  if (length < kTiny) return false;
  if (physics.SweepCapsule(this, position, delta, radius, height, hit)) {
    position += delta / length * std::max(0.0f, hit.distance - skinWidth);
    return true;
  }
  position += delta;
  return false;
}

// Up by the step (and any upward motion), across with slides, then down again (and any fall).
std::uint32_t CharacterController::Attempt(PhysicsWorld& physics, Vector3& position, const Vector3& motion, float step,
                                           bool& steepLanding) {
  const float cosLimit = std::cos(slopeLimit * Mathf::Deg2Rad);
  const float walkable = cosLimit - 1e-4f;
  std::uint32_t flags = kCollidedNone;
  steepLanding = false;
  const Vector3 start = position;
  RaycastHit hit;

  const float rise = std::max(motion.y, 0.0f);
  if (Sweep(physics, position, Vector3(0, rise + step, 0), hit) && hit.distance - skinWidth < rise) flags |= kCollidedAbove;
  const float climbed = position.y - start.y;

  Vector3 rest(motion.x, 0, motion.z);
  for (int i = 0; i < kSlideIterations && rest.SqrMagnitude() > kTiny * kTiny; ++i) {
    const Vector3 before = position;
    if (!Sweep(physics, position, rest, hit)) break;
    const float left = rest.Magnitude() - (position - before).Magnitude();
    rest = rest.Normalized() * std::max(0.0f, left);
    Vector3 slideNormal = hit.normal;
    if (hit.normal.y >= walkable) {
      flags |= kCollidedBelow;
    } else if (hit.normal.y <= -walkable) {
      flags |= kCollidedAbove;
    } else {
      flags |= kCollidedSides;
      // A wall or a too steep slope: slide along it without being lifted.
      const Vector3 flat(hit.normal.x, 0, hit.normal.z);
      if (flat.SqrMagnitude() > kTiny) slideNormal = flat.Normalized();
    }
    rest = Vector3::ProjectOnPlane(rest, slideNormal);
  }

  const float fall = std::max(-motion.y, 0.0f) + std::max(0.0f, climbed - rise);
  if (fall > 0 && Sweep(physics, position, Vector3(0, -fall, 0), hit)) {
    // Resting on an edge gives a tilted normal: what counts is the surface just past the edge.
    bool onGround = hit.normal.y >= walkable;
    if (!onGround) {
      const Vector3 into = Vector3(-hit.normal.x, 0, -hit.normal.z).Normalized() * 0.02f;
      RaycastHit below;
      onGround = physics.Raycast(hit.point + into + Vector3(0, 0.05f, 0), Vector3::Down(), 0.1f,
                                                 below, ~0, false, this) &&
                 below.normal.y >= walkable;
    }
    if (onGround) {
      flags |= kCollidedBelow;
    } else {
      flags |= kCollidedSides;
      steepLanding = true;
    }
    // Landing higher than one step above where the move began: the step was too high.
    const float feet = start.y - height * 0.5f;
    if (step > 0 && hit.point.y - feet > stepOffset + 0.01f) steepLanding = true;
  }
  return flags;
}

std::uint32_t CharacterController::Move(const Vector3& motion) {
  if (!IsActiveAndEnabled() || DestroyPending()) return kCollidedNone;
  PhysicsWorld& physics = PhysicsWorld::Current();
  // Nothing but this capsule moves during the move, and its own body is never hit.
  PhysicsWorld::QueryBatch batch(physics, this);
  const Vector3 start = transform().Position() + center;
  const bool sideways = motion.x * motion.x + motion.z * motion.z > kTiny * kTiny;
  Vector3 position = start;
  // The overlap test is costly next to the sweeps, so it runs only when an overlap may be new.
  if (position != lastEnd_ || physics.SolidRevision() != lastRevision_)
    physics.DepenetrateCapsule(this, position, radius, height, skinWidth);
  const Vector3 from = position;
  bool steep = false;
  std::uint32_t flags = Attempt(physics, position, motion, sideways ? stepOffset : 0.0f, steep);
  // Stepping up onto a slope too steep to stand on would creep up it frame after frame: a step
  // only counts when it lands on walkable ground.
  if (sideways && stepOffset > 0 && steep) {
    position = from;
    flags = Attempt(physics, position, motion, 0.0f, steep);
  }
  transform().SetPosition(position - center);
  lastEnd_ = transform().Position() + center;
  lastRevision_ = physics.SolidRevision();
  collisionFlags_ = flags;
  const float dt = Time::DeltaTime();
  velocity_ = dt > 0 ? (position - start) / dt : Vector3();
  return flags;
}

}  // namespace engine
