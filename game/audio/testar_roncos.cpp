#include "game/audio/testar_roncos.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
TestarRoncos::~TestarRoncos() = default;

}  // namespace game
