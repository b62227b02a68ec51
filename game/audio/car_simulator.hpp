#pragma once
// CarSimulator: the simulated engine on the garage's roar-test button. Holding the button revs it
// towards maxRPM; let go, it falls back to idle.

#include "engine/core/component.hpp"

namespace game {

class CarSimulator final : public engine::Component {
 public:
  ~CarSimulator() override;

  // The engine idles when the simulator comes to life.
  void Start() override { rpm = idle; }

  bool gasPedalPressing = false;  // the test button is held down
  float maxRPM = 7000.0f;         // no rise above this
  float idle = 900.0f;            // no fall at or below this
  float rpm = 0.0f;               // the simulated engine speed
  float accelerationSpeed = 1000.0f;
  float decelerationSpeed = 1200.0f;
  float accellVelocidade = 1.5f;  // multiplies both rates
};

}  // namespace game
