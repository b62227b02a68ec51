#include "game/character/spring_arm.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"

namespace game::NaltoCharacter {

using engine::Mathf::Max;

void SpringArm::LateUpdate() {
  if (engine::Camera* cam = Camera.Get()) {
    CollisionRadius = GetCollisionRadiusForCamera(*cam);
    // The hub lends the camera to the car and to the other on-foot views; there it sits where
    // they put it, and only back on the socket does the arm place it again.
    engine::Transform& t = cam->transform();
    if (t.Parent() && t.Parent() == CollisionSocket.Get()) t.localPosition = {0.0f, 0.0f, -cam->nearClipPlane};
  }
  UpdateLength();
}

float SpringArm::GetCollisionRadiusForCamera(const engine::Camera& cam) const {
  const float halfHeight = engine::Mathf::Tan(cam.fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * cam.nearClipPlane *
                           CameraViewportExtentsMultipllier;
  const float halfWidth = halfHeight * cam.aspect;
  return engine::Mathf::Sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
}

float SpringArm::GetDesiredTargetLength() const {
  engine::RaycastHit hit;
  // A zero radius would make the probe a ray that slips through gaps the camera cannot.
  const float radius = Max(0.001f, CollisionRadius);
  if (engine::Physics::SphereCast(transform().Position(), radius, -transform().Forward(), hit, TargetLength, CollisionMask))
    return hit.distance;
  return TargetLength;
}

void SpringArm::UpdateLength() {
  engine::Transform* socket = CollisionSocket.Get();
  if (!socket) return;
  const float length = GetDesiredTargetLength();
  socket->localPosition = engine::Vector3::SmoothDamp(socket->localPosition, {0.0f, 0.0f, -length}, _socketVelocity,
                                                      SpeedDamp, engine::Time::DeltaTime());
}

}  // namespace game::NaltoCharacter
