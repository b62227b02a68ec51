/*
 * Computes the camera's pose afresh from its targets in each late update, with no smoothing.
 */
#include "platform/camera/orbit_follow_camera.hpp"

#include "engine/core/math.hpp"

namespace platform {

void OrbitFollowCamera::LateUpdate() {
  const engine::Transform* alvo = follow.Get();
  if (!alvo) return;
  // Target at the origin facing +z, default distances: the camera stands at (0, 1.5, -4).
  const engine::Vector3 posicao = alvo->Position() - alvo->Forward() * distance + engine::Vector3::Up() * height;
  transform().SetPosition(posicao);
  if (const engine::Transform* foco = lookAt.Get())
    transform().LookAt(foco->Position());
  else
    transform().SetRotation(alvo->Rotation());
}

}  // namespace platform
