/*
 * Keeps yaw and pitch as running sums, seeded from the object's starting rotation, and rebuilds
 * the whole rotation from them each frame with zero roll.
 */
#include "game/character/smooth_mouse_look.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"

namespace game {
namespace {

// An angle of 0..360 as -180..180.
float Assinado(float graus) { return graus > 180.0f ? graus - 360.0f : graus; }

}  // namespace

void SmoothMouseLook::Start() {
  const engine::Vector3 angulos = transform().localRotation.Normalized().EulerAngles();
  rotY = angulos.y;
  rotX = Assinado(angulos.x);
}

void SmoothMouseLook::Update() {
  const float dt = engine::Time::DeltaTime();
  // At a sensitivity of 100, an axis of 0.5 over 0.02 s adds 1 degree.
  rotY += engine::Input::GetAxis("Mouse X") * mouseSensitivity * dt;
  rotX -= engine::Input::GetAxis("Mouse Y") * mouseSensitivity * dt;
  // The sum itself is clamped, so a drag past the limit is not saved up and turning back responds
  // at once.
  rotX = std::clamp(rotX, -clampAngle, clampAngle);
  transform().SetRotation(engine::Quaternion::Euler(rotX, rotY, 0.0f));
}

}  // namespace game
