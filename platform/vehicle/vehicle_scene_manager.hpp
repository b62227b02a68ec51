#pragma once
// The vehicle-physics package's registry of the current world: the cars whose controllers are
// enabled, the player's car and the camera the package's effects look through. Everything is
// held by handle, so destroyed cars and cameras drop out by themselves.

#include <vector>

namespace engine {
class Camera;
}  // namespace engine

namespace platform {

class CarController;

class VehicleSceneManager {
 public:
  VehicleSceneManager() = delete;

  // Registered cars still alive and not waiting for destruction, in registration order.
  // The pointers are valid for the length of the call.
  static std::vector<CarController*> AllVehicles();
  // A car registered again keeps its place; one that left and comes back goes to the end.
  static void Register(CarController* car);
  static void Unregister(CarController* car);

  static void RegisterPlayer(CarController* car);
  // The car given to RegisterPlayer while it lives; null otherwise.
  static CarController* ActivePlayerVehicle();

  static void SetActiveMainCamera(engine::Camera* camera);
  // The camera given to SetActiveMainCamera while it lives, else engine::Camera::Main().
  static engine::Camera* ActiveMainCamera();
};

}  // namespace platform
