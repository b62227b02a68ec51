/*
 * Moves a character one step at a time: settle the crouch, turn towards the move, work out the
 * vertical speed, then make a single controller move. The collision flags of that move decide
 * whether the character is grounded, and the next step's jump or fall depends on it. The standing
 * capsule is remembered in Awake, and both crouched and standing shapes are derived from it, so
 * repeated crouching does not drift.
 */
#include "platform/character/third_person_character.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"

namespace platform {

void ThirdPersonCharacter::Awake() {
  if (auto* controller = gameObject().GetComponent<engine::CharacterController>()) {
    standHeight_ = controller->height;
    standCenter_ = controller->center;
  }
}

void ThirdPersonCharacter::Crouch(engine::CharacterController& controller, bool crouch) {
  const float crouchHeight = standHeight_ * crouchHeightFactor;
  if (!crouch && crouching_) {
    // Room to stand: nothing within the height the capsule would grow by, above its crouched top.
    const engine::Vector3 top = transform().Position() + controller.center + engine::Vector3::Up() * (crouchHeight / 2);
    engine::RaycastHit hit;
    const float grow = standHeight_ - crouchHeight;
    if (engine::Physics::Raycast(top + engine::Vector3::Up() * controller.skinWidth, engine::Vector3::Up(), grow, hit))
      return;
  }
  crouching_ = crouch;
  // The feet stay where they are: the capsule shrinks from the top.
  controller.height = crouch ? crouchHeight : standHeight_;
  // Half the lost height comes off the centre: a capsule 2 high centred at 1 becomes 1 high
  // centred at 0.5, its bottom still at 0.
  controller.center = crouch ? standCenter_ - engine::Vector3::Up() * ((standHeight_ - crouchHeight) / 2) : standCenter_;
}

void ThirdPersonCharacter::Move(engine::Vector3 move, bool crouch, bool jump) {
  auto* controller = gameObject().GetComponent<engine::CharacterController>();
  if (!controller || !controller->Enabled()) return;
  const float dt = engine::Time::DeltaTime();

  move.y = 0.0f;
  if (move.SqrMagnitude() > 1.0f) move = move.Normalized();
  // Must come before the jump and speed below, which read crouching_: a character kept down by a
  // low ceiling stays slow and cannot jump.
  Crouch(*controller, crouch);

  engine::Transform& t = transform();
  turnAmount_ = 0.0f;
  if (move.SqrMagnitude() > 1e-6f && dt > 0.0f) {
    const engine::Quaternion want = engine::Quaternion::LookRotation(move.Normalized());
    const float before = t.EulerAngles().y;
    t.SetRotation(engine::Quaternion::RotateTowards(t.Rotation(), want, turnSpeed * dt));
    // Measures the turn really made: at 540 degrees per second and a 0.02 s step the limit is 10.8
    // degrees, so turning 5.4 gives 0.5.
    turnAmount_ = std::clamp(engine::Mathf::DeltaAngle(before, t.EulerAngles().y) / (turnSpeed * dt), -1.0f, 1.0f);
  }

  if (grounded_) {
    // A small push down keeps the ground under the feet on the way down a slope.
    verticalSpeed_ = jump && !crouching_ ? jumpSpeed : -1.0f;
  } else {
    verticalSpeed_ -= gravity * dt;
  }
  const float speed = moveSpeed * (crouching_ ? crouchSpeedFactor : 1.0f);
  const engine::Vector3 step = move * (speed * dt) + engine::Vector3::Up() * (verticalSpeed_ * dt);
  const std::uint32_t flags = controller->Move(step);
  grounded_ = (flags & engine::kCollidedBelow) != 0;
  if (grounded_ && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
  // Hitting something overhead ends the rise, so the fall starts at once instead of after gravity
  // has used up the jump speed.
  if ((flags & engine::kCollidedAbove) != 0 && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
  // Uses the facing after the turn; a move sideways or backwards to it counts as 0.
  forwardAmount_ = std::max(0.0f, engine::Vector3::Dot(move, t.Forward())) * (crouching_ ? crouchSpeedFactor : 1.0f);
}

}  // namespace platform
