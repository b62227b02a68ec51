/*
 * Splits one control rotation over two transforms, yaw on the rig and pitch on the pivot, and
 * moves the rig alone. PlayerController sets the rotation before the character moves and the
 * position after it.
 */
#include "game/character/player_camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/character/hub_personagem.hpp"

namespace game::NaltoCharacter {

// PlayerController takes its movement axes from this Camera, so replacing it here also changes the
// directions the player walks in.
void PlayerCamera::Start() {
  HubPersonagem* hub = HubPersonagem::NaCena();
  if (!hub) return;
  if (engine::GameObject* cameraObject = hub->CameraPersonagem())
    Camera = cameraObject->GetComponent<engine::Camera>();
}

void PlayerCamera::SetControlRotation(const engine::Vector2& rotation) {
  _rigTargetRotation = engine::Quaternion::AngleAxis(rotation.y, engine::Vector3::Up());
  _pivotTargetRotation = engine::Quaternion::AngleAxis(rotation.x, engine::Vector3::Right());
  engine::Transform* pivot = Pivot.Get();
  engine::Transform* rig = Rig.Get();
  // The factor is the share of the remaining angle covered this frame: a speed of 10 over 0.02 s
  // gives 0.2, so a 30 degree gap closes by 6.
  if (RotationSpeed > 0.0f) {
    // Slerp clamps the factor to 1, so a long frame lands on the target.
    const float t = RotationSpeed * engine::Time::DeltaTime();
    if (pivot) pivot->localRotation = engine::Quaternion::Slerp(pivot->localRotation, _pivotTargetRotation, t);
    if (rig) rig->localRotation = engine::Quaternion::Slerp(rig->localRotation, _rigTargetRotation, t);
  } else {
    if (pivot) pivot->localRotation = _pivotTargetRotation;
    if (rig) rig->localRotation = _rigTargetRotation;
  }
}

void PlayerCamera::SetPosition(const engine::Vector3& position) {
  if (engine::Transform* rig = Rig.Get()) rig->SetPosition(position);
}

}  // namespace game::NaltoCharacter
