#pragma once
// SpringArm: the camera boom. Late in each frame it probes backwards along itself and glides its
// socket to the boom length that obstacles leave, and puts the camera on the socket's near plane
// while the camera hangs from the socket.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace game::NaltoCharacter {

class SpringArm final : public engine::Component {
 public:
  // After every Update of the frame, so the rig has already followed the character.
  void LateUpdate() override;

  float TargetLength = 3.0f;  // metres, with nothing in the way
  float SpeedDamp = 0.0f;     // smoothing time of the socket, seconds; 0 snaps
  engine::Ref<engine::Transform> CollisionSocket;  // moved along the boom's local backward axis
  float CollisionRadius = 0.25f;  // metres; replaced by the camera's near-plane size when there is a camera
  int CollisionMask = 0;          // layer bits the probe hits; empty hits nothing
  engine::Ref<engine::Camera> Camera;
  float CameraViewportExtentsMultipllier = 1.0f;  // the scene's spelling

 private:
  // The half-diagonal of the camera's near-plane rectangle, metres.
  float GetCollisionRadiusForCamera(const engine::Camera& cam) const;
  float GetDesiredTargetLength() const;
  void UpdateLength();

  engine::Vector3 _socketVelocity;
};

}  // namespace game::NaltoCharacter
