#pragma once
// The vehicle-physics package's controller of one drivable car, as far as the game uses it.

#include "engine/core/component.hpp"

namespace platform {

class CarController : public engine::Component {
 public:
  ~CarController() override;

  // False: the car ignores driving input (the driver is not seated yet).
  bool canControl = true;
};

}  // namespace platform
