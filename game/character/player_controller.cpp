/*
 * Turns the player's input into orders for the character, in two steps around its move. Before the
 * move, the look input changes the control rotation, the rig takes it, and the wished direction is
 * read from the rig's camera. After the move, the rig is set on the character's new position.
 * Input, rig and character are each tested before use.
 */
#include "game/character/player_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/character/character.hpp"
#include "game/character/math_extensions.hpp"

namespace game::NaltoCharacter {

void PlayerController::Init() {
  Controller::Init();
  _playerInput = gameObject().GetComponent<PlayerInput>();
}

void PlayerController::OnInputUpdate() {
  if (PlayerInput* input = _playerInput.Get()) input->UpdateInput();
}

void PlayerController::OnBeforeCharacterMoved() {
  Character* character = _character.Get();
  if (!character) return;
  UpdateControlRotation();
  // The rig turns before GetMovementInput() reads the camera's axes; the other way round, walking
  // would follow the previous frame's view.
  if (NaltoCharacter::PlayerCamera* rig = PlayerCamera.Get()) rig->SetControlRotation(character->GetControlRotation());
  character->SetMovementInput(GetMovementInput());
  const PlayerInput* input = _playerInput.Get();
  character->SetJumpInput(input && input->JumpInput());
}

void PlayerController::OnAfterCharacterMoved() {
  const Character* character = _character.Get();
  NaltoCharacter::PlayerCamera* rig = PlayerCamera.Get();
  if (character && rig) rig->SetPosition(character->transform().Position());
}

// Uses _character untested: the caller has already returned when it is null.
void PlayerController::UpdateControlRotation() {
  const PlayerInput* input = _playerInput.Get();
  if (!input) return;
  const engine::Vector2 current = _character->GetControlRotation();
  const engine::Vector2 look = input->CameraInput();
  // With a sensitivity of 3, a look of (2, 1) takes pitch 10, yaw 40 to pitch 7, yaw 46.
  const float s = ControlRotationSensitivity;
  // Dragging up lowers the pitch value.
  _character->SetControlRotation({current.x - s * look.y, current.y + s * look.x});
}

engine::Vector3 PlayerController::GetMovementInput() const {
  const PlayerInput* input = _playerInput.Get();
  const NaltoCharacter::PlayerCamera* rig = PlayerCamera.Get();
  const engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  if (!input || !camera) return {};
  const engine::Transform& view = camera->transform();
  // Dropping the height and normalizing again keeps a camera pitched down from slowing the walk or
  // pushing it into the ground.
  const engine::Vector3 forward = MathExtensions::WithY(view.Forward(), 0.0f).Normalized();
  const engine::Vector3 right = MathExtensions::WithY(view.Right(), 0.0f).Normalized();
  const engine::Vector2 move = input->MoveInput();
  engine::Vector3 m = forward * move.y + right * move.x;
  // Only longer vectors are cut: a full diagonal (1, 1) of length 1.41 becomes 1, while a
  // half-tilted stick keeps its 0.5.
  if (m.SqrMagnitude() > 1.0f) m = m.Normalized();
  return m;
}

}  // namespace game::NaltoCharacter
