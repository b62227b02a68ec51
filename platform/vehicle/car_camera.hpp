#pragma once
// The vehicle-physics package's camera that follows the player's car, and its views: behind the
// car, from the driver's seat, straight down. The game hears of every view change through a hook.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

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

  // Placement, in metres in the car's own space (x right, y up, z forward). Third person sits
  // behind and above the car and looks at a point over its centre; first person sits at the
  // driver's eyes and looks the way the car does; the top view looks straight down.
  float distance = 6.0f;
  float height = 2.5f;
  float lookAtHeight = 1.0f;
  engine::Vector3 driverEyes{-0.37f, 1.15f, 0.1f};
  float topHeight = 25.0f;
  // The third-person view: the field of view of the camera on this object (degrees, vertical), and
  // how far it looks down past the point over the car (degrees; 0 looks straight at it).
  float thirdPersonMinimumFov = 60.0f;
  float thirdPersonPitch = 0.0f;

  // The car to follow; null clears it.
  void SetTarget(engine::GameObject* target);

  CameraMode Mode() const { return cameraMode_; }
  // Switches to the view and sets isTopCamera from it. Switching to the view already shown
  // counts as a change too: the hook runs again.
  void ChangeCamera(CameraMode mode);

  // Snaps onto the car after it has moved this frame; nothing without a car. No smoothing: the
  // view must never lag behind a car that teleports (a respawn, a scene's placement).
  void LateUpdate() override;

 private:
  CameraMode cameraMode_ = CameraMode::ThirdPerson;
};

}  // namespace platform
