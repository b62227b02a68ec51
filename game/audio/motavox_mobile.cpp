#include "game/audio/motavox_mobile.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
Motavox_mobile::~Motavox_mobile() = default;

}  // namespace game
