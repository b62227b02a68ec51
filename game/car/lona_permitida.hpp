#pragma once
// Which trunk sound-system models leave room for a pickup's tarp, per car.

#include <optional>

namespace game {

// True when the car's tarp may be used with sound-system model `modelo`, false when the model is
// in the way; empty for a car without a row (its tarp button is left as it is).
std::optional<bool> LonaPermitida(int idCarro, int modelo);

}  // namespace game
