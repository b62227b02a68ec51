#include "platform/vehicle/car_controller.hpp"

namespace platform {

// Out of line so that the class's vtable lives in this file.
CarController::~CarController() = default;

}  // namespace platform
