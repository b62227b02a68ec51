#include "platform/vehicle/car_camera.hpp"

#include "engine/render/camera.hpp"

namespace platform {

bool CarCamera::isTopCamera = false;
std::function<void(bool firstPerson)> CarCamera::onViewChanged;

// Out of line so that the class's vtable lives in this file.
CarCamera::~CarCamera() = default;

void CarCamera::SetTarget(engine::GameObject* target) { playerCar = target; }

void CarCamera::LateUpdate() {
  const engine::GameObject* car = playerCar.Get();
  if (!car) return;
  const engine::Transform& alvo = car->transform();
  const engine::Vector3 centro = alvo.Position();
  const engine::Quaternion giro = alvo.Rotation();
  engine::Transform& eu = transform();
  switch (cameraMode_) {
    case CameraMode::ThirdPerson: {
      const engine::Vector3 posicao = centro + giro * engine::Vector3(0, height, -distance);
      const engine::Vector3 foco = centro + giro * engine::Vector3(0, lookAtHeight, 0);
      const engine::Quaternion olhar = engine::Quaternion::LookRotation(foco - posicao, giro * engine::Vector3::Up());
      eu.SetPositionAndRotation(posicao, olhar * engine::Quaternion::Euler(thirdPersonPitch, 0, 0));
      if (engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) camera->fieldOfView = thirdPersonMinimumFov;
      break;
    }
    case CameraMode::FirstPerson:
      eu.SetPositionAndRotation(centro + giro * driverEyes, giro);
      break;
    case CameraMode::Top:
      // Looking down with the car's nose at the top of the picture.
      eu.SetPositionAndRotation(centro + engine::Vector3(0, topHeight, 0),
                                engine::Quaternion::LookRotation(engine::Vector3::Down(), giro * engine::Vector3::Forward()));
      break;
  }
}

void CarCamera::ChangeCamera(CameraMode mode) {
  cameraMode_ = mode;
  isTopCamera = mode == CameraMode::Top;
  // A copy: the hook may install another one while it runs.
  const std::function<void(bool)> hook = onViewChanged;
  if (hook) hook(mode == CameraMode::FirstPerson);
}

}  // namespace platform
