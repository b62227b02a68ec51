#pragma once
// The vehicle-physics package's settings shared by every car of a world: how a phone steers the
// car (the mobile input kind), the driving behaviour, and whether the gearbox shifts by itself.
// The world keeps them across scene changes; the game's options screen sets them.

#include <array>
#include <string_view>

#include "engine/core/world.hpp"

namespace platform {

class VehicleSettings final : public engine::WorldSystem {
 public:
  explicit VehicleSettings(engine::World&) {}
  static VehicleSettings& Current() { return engine::World::Current().GetSystem<VehicleSettings>(); }

  // The package's numbers for the kinds; the game stores its own scheme ids, not these.
  enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

  // What a behaviour changes of the car's own tuning.
  struct Behavior {
    std::string_view name;
    float rearGrip;    // multiple of the rear tyres' friction
    float steerScale;  // multiple of maxSteerAngle
  };
  // Index 0 drives as the car is tuned; drift lets the tail slide out under a wider lock.
  static constexpr std::array<Behavior, 3> kBehaviors = {{
      {"Simulator", 1.0f, 1.0f},
      {"Racing", 1.15f, 0.9f},
      {"Drift", 0.55f, 1.3f},
  }};

  MobileController mobileController = MobileController::TouchScreen;
  // Into kBehaviors; another number drives as behaviour 0.
  int behaviorSelectedIndex = 0;
  bool useAutomaticGear = true;
  // Steering per g of sideways tilt: a phone turned a third of the way to its edge is full lock.
  float gyroSensitivity = 3.0f;

  const Behavior& SelectedBehavior() const {
    const bool known = behaviorSelectedIndex >= 0 && behaviorSelectedIndex < static_cast<int>(kBehaviors.size());
    return kBehaviors[known ? static_cast<std::size_t>(behaviorSelectedIndex) : 0];
  }
};

}  // namespace platform
