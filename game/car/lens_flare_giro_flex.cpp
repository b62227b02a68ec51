/*
 * Picks one brightness for both flares on each update, from the camera mode and the camera's
 * distance.
 */
#include "game/car/lens_flare_giro_flex.hpp"

#include "engine/core/transform.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {
constexpr float kDistanciaLonge = 50.0f;  // m; from here on the flares dim
}  // namespace

void LensFlareGiroFlex::Update() {
  // Returns before measuring, so distancia keeps its last value during the top view.
  if (platform::CarCamera::isTopCamera) return Brilho(0.1f);
  if (!cameraAtiva) cameraAtiva = platform::VehicleSceneManager::ActiveMainCamera();
  const engine::Camera* camera = cameraAtiva.Get();
  // Without a camera the flares keep their last brightness.
  if (!camera) return;
  distancia = engine::Vector3::Distance(transform().Position(), camera->transform().Position());
  // The limit itself counts as far: 49.9 m gives 0.4, 50 m gives 0.2.
  Brilho(distancia >= kDistanciaLonge ? 0.2f : 0.4f);
}

void LensFlareGiroFlex::Brilho(float brilho) {
  if (engine::LensFlare* flare = lensFlare01.Get()) flare->brightness = brilho;
  if (engine::LensFlare* flare = lensFlare02.Get()) flare->brightness = brilho;
}

}  // namespace game
