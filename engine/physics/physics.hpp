#pragma once
// Scene queries against the current world's physics, for game code.

#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::Physics {

inline constexpr int kAllLayers = ~0;

// The nearest collider along the ray within maxDistance (metres; the direction need not be unit).
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
             int layerMask = kAllLayers, bool hitTriggers = false);
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, int layerMask = kAllLayers,
             bool hitTriggers = false);
// A sphere of `radius` swept from origin; the hit distance is how far its centre travelled.
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                int layerMask = kAllLayers, bool hitTriggers = false);
// Colliders overlapping the sphere, in the order the world finds them. Valid for the call only.
std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                     bool hitTriggers = false);

}  // namespace engine::Physics
