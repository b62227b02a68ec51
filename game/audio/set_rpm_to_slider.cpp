#include "game/audio/set_rpm_to_slider.hpp"

#include "game/audio/motavox.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
SetRPMToSlider::~SetRPMToSlider() = default;

void SetRPMToSlider::GasPedalCheckbox() {
  if (Motavox* motor = engineSound.Get()) motor->gasPedalPressing = !motor->gasPedalPressing;
}

void SetRPMToSlider::AoMudar(Motavox& motor, const CarSimulator& simulador) {
  motor.gasPedalPressing = simulador.gasPedalPressing;
}

}  // namespace game
