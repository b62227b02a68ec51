#pragma once
// PlayerController: the human player's Controller. It reads PlayerInput, turns the look with the
// drag, moves relative to the rig's camera and carries the rig along with the character.

#include "engine/core/math.hpp"
#include "game/character/controller.hpp"
#include "game/character/player_camera.hpp"
#include "game/character/player_input.hpp"

namespace game::NaltoCharacter {

class PlayerController final : public Controller {
 public:
  void Init() override;
  void OnInputUpdate() override;
  // Look rotation, then the rig's turn, then the wished movement and jump.
  void OnBeforeCharacterMoved() override;
  void OnAfterCharacterMoved() override;

  engine::Ref<NaltoCharacter::PlayerCamera> PlayerCamera;
  // Degrees per unit of look input per frame: a per-frame drag, not a rate.
  float ControlRotationSensitivity = 3.0f;

 private:
  void UpdateControlRotation();
  engine::Vector3 GetMovementInput() const;

  engine::Ref<PlayerInput> _playerInput;
};

}  // namespace game::NaltoCharacter
