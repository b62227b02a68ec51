#pragma once
// The play map's trailer: its body on two wheels, the joint it hitches on, its sound boxes and LED,
// the tongue that meets the car's hitch, and the hitch and unhitch buttons on the in-car HUD.

#include "engine/core/math.hpp"

namespace engine {
class World;
}  // namespace engine

namespace game {
class GameController;
class Vexo_Carrocinha;
}  // namespace game

namespace content {

// What the trailer offers the garage carousels: wheel models and sound boxes (model 0 none).
inline constexpr int kQtdRodasCarretinha = 3;
inline constexpr int kQtdSonsCarretinha = 3;

// Where it stands when the map opens: some ten metres behind the car's spawn point, out of the way of
// a circle driven from the spawn, its tongue towards the car's rear (+x), so a straight reverse
// backs the hitch onto it.
inline constexpr engine::Vector3 kPosicaoCarretinha{-9, 0, 0};
inline constexpr float kGuinadaCarretinha = 90.0f;  // degrees about the vertical axis

// The trailer at kPosicaoCarretinha, and its hitch buttons on the hub's in-car HUD (built already).
game::Vexo_Carrocinha& MontarCarretinha(engine::World& world, game::GameController& hub);

}  // namespace content
