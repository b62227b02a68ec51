/*
 * Samples the axes and the jump button into fields, so that every getter answers from the same
 * reading until the next UpdateInput().
 */
#include "game/character/player_input.hpp"

#include "engine/input/input.hpp"

namespace game::NaltoCharacter {

void PlayerInput::UpdateInput() {
  engine::Vector2 m{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
  if (engine::Mathf::Abs(m.x) < MoveAxisDeadZone) m.x = 0.0f;
  if (engine::Mathf::Abs(m.y) < MoveAxisDeadZone) m.y = 0.0f;
  const bool has = m.SqrMagnitude() > 0.0f;
  // Runs before _moveInput is overwritten, so that the last non-zero movement is kept when the
  // stick is let go.
  if (!has && _hasMoveInput) _lastMoveInput = _moveInput;
  _moveInput = m;
  _hasMoveInput = has;
  _cameraInput = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
  _jumpInput = engine::Input::GetButton("Jump");
}

}  // namespace game::NaltoCharacter
