#pragma once
// PlayerCamera: the walking player's camera rig. The rig turns in yaw and sits on the character,
// its pivot turns in pitch; the camera's axes are the frame the player moves in.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace game::NaltoCharacter {

class PlayerCamera final : public engine::Component {
 public:
  // Takes the hub's character camera, when there is a hub; else keeps the scene's.
  void Start() override;

  // x pitch, y yaw, degrees.
  void SetControlRotation(const engine::Vector2& rotation);
  void SetPosition(const engine::Vector3& position);

  float RotationSpeed = 0.0f;  // smoothing rate per second of the rig's turn; 0 or less snaps
  engine::Ref<engine::Transform> Rig;
  engine::Ref<engine::Transform> Pivot;
  engine::Ref<engine::Camera> Camera;

 private:
  engine::Quaternion _pivotTargetRotation;
  engine::Quaternion _rigTargetRotation;
};

}  // namespace game::NaltoCharacter
