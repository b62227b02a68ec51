#include "game/audio/mobile_set_rpm_to_slider.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
MobileSetRPMToSlider::~MobileSetRPMToSlider() = default;

}  // namespace game
