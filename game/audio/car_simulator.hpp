#pragma once
// CarSimulator: the simulated engine on the garage's roar-test button. Holding the button revs it
// towards maxRPM; let go, it falls back to idle. It runs whenever its button is up, test or not,
// and keeps its speed between tests.

#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"

namespace game {

class CarSimulator final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
 public:
  ~CarSimulator() override;

  // The engine idles when the simulator comes to life.
  void Start() override { rpm = idle; }
  // One step of the rise or the fall, by the frame's time (a step never exceeds one second's).
  void Update() override;
  // A button that goes away (the garage panel closing under the finger) never hears its finger
  // lift: it lets go of the pedal then, so that the engine does not rev by itself next time.
  void OnDisable() override { gasPedalPressing = false; }

  // The button's pointer events: the finger on the button is the pedal held.
  void onPointerDownRaceButton() { gasPedalPressing = true; }
  void onPointerUpRaceButton() { gasPedalPressing = false; }
  void OnPointerDown(const engine::PointerEventData&) override { onPointerDownRaceButton(); }
  void OnPointerUp(const engine::PointerEventData&) override { onPointerUpRaceButton(); }

  bool gasPedalPressing = false;  // the test button is held down
  float maxRPM = 7000.0f;         // no rise above this
  float idle = 900.0f;            // no fall at or below this
  float rpm = 0.0f;               // the simulated engine speed
  float accelerationSpeed = 1000.0f;
  float decelerationSpeed = 1200.0f;
  float accellVelocidade = 1.5f;  // multiplies both rates
};

}  // namespace game
