/*
 * The single operation has an empty body, so calling it changes nothing.
 */
#include "game/car/regular_vidros_carro.hpp"

namespace game {

void RegularVidrosCarro::RegularVidros() {}

}  // namespace game
