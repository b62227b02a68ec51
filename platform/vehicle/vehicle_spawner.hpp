#pragma once
// The vehicle-physics package's spawn of a car: a copy of a car template put in the world at a
// pose, optionally made the player's vehicle, given the driving input and started.

#include <string>

#include "engine/core/math.hpp"

namespace platform {

class CarController;

// A car the package can spawn: the object template whose root carries the car's CarController.
struct CarTemplate {
  std::string path;
};

struct VehicleSpawnOptions {
  bool registerAsPlayerVehicle = false;  // VehicleSceneManager::RegisterPlayer
  bool setControllable = false;          // canControl = true
  bool startEngine = false;              // StartEngine (an empty tank keeps it off)
};

namespace VehicleSpawner {

// Creates the template's car at the position and rotation and activates it, then applies the
// options. Null when the template is unknown (logged by the world) or its root carries no
// CarController (logged; the copy is destroyed at the end of the frame).
CarController* Spawn(const CarTemplate& car, const engine::Vector3& position, const engine::Quaternion& rotation,
                     const VehicleSpawnOptions& options);

}  // namespace VehicleSpawner
}  // namespace platform
