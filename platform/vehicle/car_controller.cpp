#include "platform/vehicle/car_controller.hpp"

#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace platform {

// Out of line so that the class's vtable lives in this file.
CarController::~CarController() = default;

void CarController::OnEnable() { VehicleSceneManager::Register(this); }
void CarController::OnDisable() { VehicleSceneManager::Unregister(this); }

}  // namespace platform
