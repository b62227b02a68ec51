#pragma once
// The vehicle-physics package's camera that follows the player's car, and its views: behind the
// car, from the driver's seat, straight down. The game hears of every view change through a hook.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace platform {

class CarCamera final : public engine::Component {
 public:
  enum class CameraMode { ThirdPerson, FirstPerson, Top };

  ~CarCamera() override;

  // True while the camera looks straight down on the car; one flag for every car camera.
  static bool isTopCamera;

  // Called on every view change with whether the new view is the first-person one. The package
  // knows nothing of the game, so the game installs it: the play-scene hub does when it starts,
  // to hide the driver's head in the first-person view. Empty: nothing is called.
  static std::function<void(bool firstPerson)> onViewChanged;

  engine::Ref<engine::GameObject> playerCar;

  // The car to follow; null clears it.
  void SetTarget(engine::GameObject* target);

  CameraMode Mode() const { return cameraMode_; }
  // Switches to the view and sets isTopCamera from it. Switching to the view already shown
  // counts as a change too: the hook runs again.
  void ChangeCamera(CameraMode mode);

 private:
  CameraMode cameraMode_ = CameraMode::ThirdPerson;
};

}  // namespace platform
