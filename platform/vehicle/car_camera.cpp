#include "platform/vehicle/car_camera.hpp"

namespace platform {

bool CarCamera::isTopCamera = false;

// Out of line so that the class's vtable lives in this file.
CarCamera::~CarCamera() = default;

void CarCamera::SetTarget(engine::GameObject* target) { playerCar = target; }

}  // namespace platform
