#pragma once
// The vehicle-physics package's camera that follows the player's car. (Its third-person,
// first-person and top views come later; the top-view flag is read by the car's effects.)

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace platform {

class CarCamera final : public engine::Component {
 public:
  ~CarCamera() override;

  // True while the camera looks straight down on the car; one flag for every car camera.
  static bool isTopCamera;

  engine::Ref<engine::GameObject> playerCar;

  // The car to follow; null clears it.
  void SetTarget(engine::GameObject* target);
};

}  // namespace platform
