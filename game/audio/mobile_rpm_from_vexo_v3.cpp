#include "game/audio/mobile_rpm_from_vexo_v3.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
Mobile_RPMFromVexo_V3::~Mobile_RPMFromVexo_V3() = default;

}  // namespace game
