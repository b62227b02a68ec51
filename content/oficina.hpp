#pragma once
// The play map's garage: the zone the car drives into and the garage panel it opens, with every
// slider, toggle and button of the garage bound to the garage's controller.

#include <string_view>

namespace engine {
class GameObject;
class Slider;
class World;
}  // namespace engine

namespace game {
class GameController;
class Oficina;
}  // namespace game

namespace content {

inline constexpr std::string_view kPainelOficina = "PainelOficina";
inline constexpr std::string_view kZonaOficina = "ZonaOficina";

// What the garage hands on to the pieces that sit in its panel: the holders the item carousels
// and the colour pickers are built under, and the four sliders the paint and rim pickers load.
struct ControlesOficina {
  engine::GameObject* painel = nullptr;     // "PainelOficina", hidden until the car is in the zone
  engine::GameObject* carrosseis = nullptr;  // "Carrosseis": the item carousels
  engine::GameObject* seletores = nullptr;   // "Seletores": the colour pickers and their opening buttons
  game::Oficina* oficina = nullptr;
  engine::Slider* metalCarro = nullptr;
  engine::Slider* brilhoCarro = nullptr;
  engine::Slider* metalRoda = nullptr;
  engine::Slider* brilhoRoda = nullptr;
};

// The garage zone on the map (a trigger the car's body enters, beside the second lamp post, some
// 40 m from the car's spawn point) and the panel on a canvas of its own. The hub's HUD must be built already: the garage shows and hides its LED and
// neon buttons by the kits stored.
ControlesOficina MontarOficina(engine::World& world, game::GameController& hub);

}  // namespace content
