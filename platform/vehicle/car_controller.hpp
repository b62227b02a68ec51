#pragma once
// The vehicle-physics package's controller of one drivable car, as far as the game uses it:
// the control flag, the four wheels, the drive type, the head lights, the speed and the fuel
// tank. An enabled controller is in the VehicleSceneManager's list of vehicles.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/light.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace platform {

class CarController : public engine::Component {
 public:
  // The driven wheels.
  enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };

  ~CarController() override;

  // False: the car ignores driving input (the driver is not seated yet).
  bool canControl = true;

  engine::Ref<WheelCollider> frontLeftWheelCollider;
  engine::Ref<WheelCollider> frontRightWheelCollider;
  engine::Ref<WheelCollider> rearLeftWheelCollider;
  engine::Ref<WheelCollider> rearRightWheelCollider;

  // The misspelling is the package's own name for the field.
  WheelType wheelTypeChoise = WheelType::RWD;

  std::vector<engine::Ref<engine::Light>> headLights;
  engine::Color headlightsColor = engine::Color::White();

  // What the package reports of the car's motion and tank (the driving physics that moves them
  // comes later).
  float speed = 0.0f;             // km/h, never negative: a car reversing reads its speed too
  float fuelTank = 0.0f;          // litres in the tank
  float fuelTankCapacity = 0.0f;  // litres the tank holds
  bool engineRunning = false;

  // Joins the vehicle list when enabled, leaves it when disabled (destruction disables first).
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
