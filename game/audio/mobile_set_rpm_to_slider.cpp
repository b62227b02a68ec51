#include "game/audio/mobile_set_rpm_to_slider.hpp"

#include "game/audio/motavox_mobile.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
MobileSetRPMToSlider::~MobileSetRPMToSlider() = default;

void MobileSetRPMToSlider::SetRPM() {
  if (Motavox_mobile* motor = engineSound.Get()) motor->engineCurrentRPM = rpmMax;
}

}  // namespace game
