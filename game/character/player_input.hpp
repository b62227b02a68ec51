#pragma once
// PlayerInput: the walking player's reading of the on-screen controls, taken once per character
// frame step. The touch pad's virtual axes and buttons are the engine's input axes
// "Horizontal", "Vertical", "Mouse X", "Mouse Y" and its button "Jump".

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game::NaltoCharacter {

class PlayerInput final : public engine::Component {
 public:
  // Each movement axis strictly below this (in absolute value) reads 0; the axes are cut apart.
  float MoveAxisDeadZone = 0.2f;

  void UpdateInput();

  engine::Vector2 MoveInput() const { return _moveInput; }
  engine::Vector2 LastMoveInput() const { return _lastMoveInput; }
  // The drag of this frame, not scaled by the frame time.
  engine::Vector2 CameraInput() const { return _cameraInput; }
  // Held, not only pressed this frame.
  bool JumpInput() const { return _jumpInput; }
  bool HasMoveInput() const { return _hasMoveInput; }

 private:
  engine::Vector2 _moveInput;
  engine::Vector2 _lastMoveInput;
  engine::Vector2 _cameraInput;
  bool _jumpInput = false;
  bool _hasMoveInput = false;
};

}  // namespace game::NaltoCharacter
