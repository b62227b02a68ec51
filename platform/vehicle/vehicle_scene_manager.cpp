/*
 * Keeps the car list, the player's car and the chosen camera in one world system, which the static
 * methods reach through Registry. The list is pruned of dead handles whenever it is read or
 * changed, so no separate clean-up step is needed.
 */
#include "platform/vehicle/vehicle_scene_manager.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace platform {
namespace {

// Kept per world, so that one world's cars never show in another's list.
struct VehicleRegistry final : engine::WorldSystem {
  explicit VehicleRegistry(engine::World&) {}

  void DropDead() {
    std::erase_if(vehicles, [](const engine::Ref<CarController>& c) { return !c; });
  }

  std::vector<engine::Ref<CarController>> vehicles;  // in registration order
  engine::Ref<CarController> player;
  engine::Ref<engine::Camera> mainCamera;
};

VehicleRegistry& Registry() { return engine::World::Current().GetSystem<VehicleRegistry>(); }

}  // namespace

std::vector<CarController*> VehicleSceneManager::AllVehicles() {
  VehicleRegistry& r = Registry();
  r.DropDead();
  std::vector<CarController*> out;
  out.reserve(r.vehicles.size());
  // DropDead has just run, so each handle can be followed without a null check. A car waiting for
  // destruction still has a live handle; it is left out of the result but stays in the list.
  for (const engine::Ref<CarController>& c : r.vehicles)
    if (!c->DestroyPending()) out.push_back(c.Get());
  return out;
}

void VehicleSceneManager::Register(CarController* car) {
  if (!car) return;
  VehicleRegistry& r = Registry();
  r.DropDead();
  if (std::find(r.vehicles.begin(), r.vehicles.end(), car) == r.vehicles.end()) r.vehicles.emplace_back(car);
}

void VehicleSceneManager::Unregister(CarController* car) {
  if (!car) return;
  VehicleRegistry& r = Registry();
  // Dead handles go in the same pass, so DropDead is not called first.
  std::erase_if(r.vehicles, [&](const engine::Ref<CarController>& c) { return !c || c == car; });
}

// Separate from the car list: this does not register the car, and Unregister does not clear the
// player.
void VehicleSceneManager::RegisterPlayer(CarController* car) { Registry().player = car; }

CarController* VehicleSceneManager::ActivePlayerVehicle() { return Registry().player.Get(); }

void VehicleSceneManager::SetActiveMainCamera(engine::Camera* camera) { Registry().mainCamera = camera; }

engine::Camera* VehicleSceneManager::ActiveMainCamera() {
  if (engine::Camera* camera = Registry().mainCamera.Get()) return camera;
  return engine::Camera::Main();
}

}  // namespace platform
