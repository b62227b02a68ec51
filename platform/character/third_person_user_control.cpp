/*
 * Turns the input values into a ground direction relative to the camera and passes it to the
 * character each fixed step; a separate function computes the pose of an orbiting camera.
 */
#include "platform/character/third_person_user_control.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "platform/character/third_person_character.hpp"

namespace platform {

void ThirdPersonUserControl::Start() {
  if (!camera)
    if (engine::Camera* main = engine::Camera::Main()) camera = &main->transform();
}

engine::Vector3 ThirdPersonUserControl::MoveVector() const {
  engine::Vector3 forward = engine::Vector3::Forward();
  engine::Vector3 right = engine::Vector3::Right();
  if (const engine::Transform* cam = camera.Get()) {
    // A camera looking down still walks the character along the ground.
    engine::Vector3 flat = cam->Forward();
    flat.y = 0.0f;
    // A camera looking straight up or down has no flat direction to normalise, so the world axes
    // stay in use.
    if (flat.SqrMagnitude() > 1e-6f) {
      forward = flat.Normalized();
      // The order matters: up (0, 1, 0) cross forward (0, 0, 1) gives right (1, 0, 0); swapped, it
      // gives left.
      right = engine::Vector3::Cross(engine::Vector3::Up(), forward);
    }
  }
  engine::Vector3 move = forward * vertical + right * horizontal;
  // Both inputs at 1 make a length of about 1.41, cut to 1 so diagonals are no faster; shorter
  // moves keep their length.
  if (move.SqrMagnitude() > 1.0f) move = move.Normalized();
  return move;
}

void ThirdPersonUserControl::FixedUpdate() {
  if (auto* character = gameObject().GetComponent<ThirdPersonCharacter>()) character->Move(MoveVector(), crouch, jump);
}

OrbitPose Orbit(const engine::Vector3& target, float angleDegrees, const engine::Vector3& offset, float lookHeight) {
  OrbitPose pose;
  pose.position = target + engine::Quaternion::AngleAxis(angleDegrees, engine::Vector3::Up()) * offset;
  const engine::Vector3 look = target + engine::Vector3::Up() * lookHeight - pose.position;
  // With the camera exactly on the look point there is no direction to face, hence the identity.
  pose.rotation = look.SqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(look, engine::Vector3::Up())
                                               : engine::Quaternion::Identity();
  return pose;
}

}  // namespace platform
