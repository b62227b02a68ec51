#pragma once
// The play map's places and moods: the morning and night scenes with the day/night and filter
// buttons (clima.cpp), the fuel station with its pump panel (posto.cpp), and the trigger zones:
// the house gate and the easter eggs (zonas_mapa.cpp).

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace game {
class GameController;
class SpawnController;
}  // namespace game

namespace content {

inline constexpr std::string_view kCenaManha = "Manha";
inline constexpr std::string_view kCenaNoite = "Noite";
// The street lamps the two times of day light or leave dark, and how many each part of a build lays.
inline constexpr int kLampadasPorLado = 49;
inline constexpr int kLampadasPorParte = 20;

// The fuel station: the building stands at kPosto, the pump zone in front of it, on the road's side.
inline constexpr engine::Vector3 kPosto{40, 0, 60};
inline constexpr engine::Vector3 kZonaPosto{40, 0, 50};

// Registers "Manha" and "Noite".
void RegistrarCenasClima(engine::World& world);
void BuildManha(engine::Scene& scene);
void BuildNoite(engine::Scene& scene);

// The canvas of the map's own screens, drawn over the HUD: the day/night and filter buttons in the
// top middle (clear of the HUD's corner grids), the pump panel in the middle, the gate button and
// the easter eggs' notes.
engine::GameObject& MontarCanvasMapa(engine::World& world);
// The time-of-day controller, its lightmaps, skyboxes and colour tables, grading on both cameras.
void MontarClima(engine::World& world, engine::GameObject& canvas, game::GameController& hub);
// The pump panel and its zone, shown while the car is in it with the player at the wheel.
void MontarPosto(engine::World& world, engine::GameObject& canvas);
// The gate zone under the house gate (`zonaPortao`, whose parent carries the animator) and the
// easter-egg zones.
void MontarZonasMapa(engine::World& world, engine::GameObject& canvas, engine::GameObject& zonaPortao,
                     game::SpawnController& spawner);

}  // namespace content
