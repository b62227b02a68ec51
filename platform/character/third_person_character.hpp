#pragma once
// The engine kit's standard third-person character: it walks its CharacterController (on the
// same object) along a move vector, turns to face where it walks, falls, jumps from the ground
// and crouches. Its user control (ThirdPersonUserControl) calls Move once every fixed step.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class CharacterController;
}

namespace platform {

class ThirdPersonCharacter final : public engine::Component {
 public:
  float moveSpeed = 3.5f;           // m/s at a full move vector
  float turnSpeed = 540.0f;         // degrees per second towards the walking direction
  float jumpSpeed = 5.0f;           // m/s upwards when a jump leaves the ground
  float gravity = 20.0f;            // m/s², the kit's fall is heavier than the world's
  float crouchHeightFactor = 0.5f;  // share of the standing capsule's height
  float crouchSpeedFactor = 0.5f;   // share of moveSpeed while crouched

  // Walks along `move` (world space, flattened; longer than 1 counts as 1) for one fixed step.
  // A jump leaves only from the ground and not while crouched. Standing up again waits while
  // something above is lower than the standing capsule's head.
  void Move(engine::Vector3 move, bool crouch, bool jump);

  bool IsGrounded() const { return grounded_; }
  bool IsCrouching() const { return crouching_; }
  float VerticalSpeed() const { return verticalSpeed_; }
  // How far the last move went along the character's forward (0..1 of a full move), and how much
  // it turned (-1..1 of turnSpeed): what an animator would play.
  float ForwardAmount() const { return forwardAmount_; }
  float TurnAmount() const { return turnAmount_; }

  void Awake() override;

 private:
  void Crouch(engine::CharacterController& controller, bool crouch);

  float standHeight_ = 2.0f;
  engine::Vector3 standCenter_;
  bool grounded_ = false;
  bool crouching_ = false;
  float verticalSpeed_ = 0.0f;
  float forwardAmount_ = 0.0f;
  float turnAmount_ = 0.0f;
};

}  // namespace platform
