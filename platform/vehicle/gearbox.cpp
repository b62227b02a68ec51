// The car's gearbox: the automatic one picks the forward gear by engine speed, the manual one
// keeps the gear the driver's buttons chose, or neutral.

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace platform {
namespace {

// Share of the gap to the throttle's revs the free engine closes per second.
constexpr float kFreeRevRate = 5.0f;

}  // namespace

void CarController::GearShiftUp() {
  if (VehicleSettings::Current().useAutomaticGear) return;
  if (neutralGear) {
    neutralGear = false;
    currentGear = 0;
    return;
  }
  currentGear = std::min(currentGear + 1, static_cast<int>(gearRatios.size()) - 1);
}

void CarController::GearShiftDown() {
  if (VehicleSettings::Current().useAutomaticGear) return;
  if (neutralGear) return;
  if (currentGear <= 0) {
    neutralGear = true;
    currentGear = 0;
    return;
  }
  --currentGear;
}

void CarController::AutomaticShift(float wheelRpm) {
  const float ratio = gearRatios[static_cast<std::size_t>(currentGear)] * finalDrive;
  if (wheelRpm * ratio > gearShiftUpRPM && currentGear + 1 < static_cast<int>(gearRatios.size())) {
    ++currentGear;
  } else if (wheelRpm * ratio < gearShiftDownRPM && currentGear > 0) {
    // Only when the lower gear stays under the shift-up point, or the two would hunt.
    const float lower = gearRatios[static_cast<std::size_t>(currentGear - 1)] * finalDrive;
    if (wheelRpm * lower < gearShiftUpRPM) --currentGear;
  }
}

float CarController::FreeRevs(float throttle) const {
  // Never quite to the limiter: a free engine is not held there.
  const float target = minEngineRPM + engine::Mathf::Clamp01(throttle) * (maxEngineRPM - minEngineRPM) * 0.9f;
  const float from = std::clamp(engineRPM, minEngineRPM, maxEngineRPM);
  const float share = std::min(1.0f, kFreeRevRate * engine::Time::FixedDeltaTime());
  return from + (target - from) * share;
}

}  // namespace platform
