#include "game/audio/car_simulator.hpp"

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
CarSimulator::~CarSimulator() = default;

void CarSimulator::Update() {
  const float dt = engine::Time::DeltaTime();
  // The step is checked before it is taken, so the speed may end one step past either bound.
  if (gasPedalPressing) {
    if (rpm <= maxRPM) rpm = engine::Mathf::Lerp(rpm, rpm + accelerationSpeed * accellVelocidade, dt);
  } else if (rpm > idle) {
    rpm = engine::Mathf::Lerp(rpm, rpm - decelerationSpeed * accellVelocidade, dt);
  }
}

}  // namespace game
