#include "game/audio/car_simulator.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
CarSimulator::~CarSimulator() = default;

}  // namespace game
