#include "platform/vehicle/car_camera.hpp"

namespace platform {

bool CarCamera::isTopCamera = false;
std::function<void(bool firstPerson)> CarCamera::onViewChanged;

// Out of line so that the class's vtable lives in this file.
CarCamera::~CarCamera() = default;

void CarCamera::SetTarget(engine::GameObject* target) { playerCar = target; }

void CarCamera::ChangeCamera(CameraMode mode) {
  cameraMode_ = mode;
  isTopCamera = mode == CameraMode::Top;
  // A copy: the hook may install another one while it runs.
  const std::function<void(bool)> hook = onViewChanged;
  if (hook) hook(mode == CameraMode::FirstPerson);
}

}  // namespace platform
