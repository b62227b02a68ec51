#pragma once
// One wheel of the vehicle-physics package: its size and suspension as the car's setters leave
// them. (The raycast suspension and the driving forces come with the driving physics.)

#include "engine/core/component.hpp"

namespace platform {

class WheelCollider final : public engine::Component {
 public:
  float radius = 0.34f;              // metres
  float suspensionDistance = 0.2f;   // metres of travel
  float camber = 0.0f;               // degrees, negative leans the top inwards
};

}  // namespace platform
