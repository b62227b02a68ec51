/*
 * Builds a car from a template in a fixed order: instantiate, activate, find the controller, then
 * apply the options. A failed spawn returns before the options, so the registered player vehicle
 * stays as it was.
 */
#include "platform/vehicle/vehicle_spawner.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace platform {

CarController* VehicleSpawner::Spawn(const CarTemplate& car, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, const VehicleSpawnOptions& options) {
  engine::World& world = engine::World::Current();
  engine::GameObject* go = world.Instantiate(car.path, position, rotation);
  if (!go) return nullptr;
  // A template may be built switched off, as a car kept in reserve would be.
  go->SetActive(true);
  CarController* controller = go->GetComponent<CarController>();
  if (!controller) {
    engine::Log::Error("VehicleSpawner: template '" + car.path + "' has no CarController on its root");
    // The copy is already active here, so it has to be removed or a car without a controller would
    // stay in the world.
    world.Destroy(go);
    return nullptr;
  }
  // An option left false changes nothing: canControl, for one, keeps the value the template gave
  // it.
  if (options.registerAsPlayerVehicle) VehicleSceneManager::RegisterPlayer(controller);
  if (options.setControllable) controller->canControl = true;
  if (options.startEngine) controller->StartEngine();
  return controller;
}

}  // namespace platform
