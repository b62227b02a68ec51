/*
 * Forwards game code's queries to the current world's PhysicsWorld, which normalises directions
 * and writes the hit only when something is found.
 */
#include "engine/physics/physics.hpp"

namespace engine::Physics {

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
             bool hitTriggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, int layerMask, bool hitTriggers) {
  // The world cuts an infinite distance to 1e6 metres, since its ray needs a finite end point.
  return Raycast(origin, direction, Mathf::Infinity, hit, layerMask, hitTriggers);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                int layerMask, bool hitTriggers) {
  // The world takes maxDistance before hit, the reverse of this function's order.
  return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, hit, layerMask, hitTriggers);
}

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
  // A radius that is not positive gives an empty list.
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, hitTriggers);
}

}  // namespace engine::Physics
