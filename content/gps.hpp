#pragma once
// The play map's GPS: the road network laid along the map's roads, the destinations with their
// markers and arrival zones, the GPS screen (the corner navigator that opens to the full map, the
// destination buttons, the target icon) and the map cursor that follows the car or the character.

#include <array>
#include <string_view>

#include "engine/core/math.hpp"
#include "platform/navigation/road_graph.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct DestinoGPS {
  std::string_view nome;
  engine::Vector3 posicao;
};

// By the numbers the screen's buttons pass to MapaGPS.SetDestino.
inline constexpr std::array<DestinoGPS, 5> kDestinosGPS = {{
    {"Oficina", {20, 0, 40}},
    {"Posto", {40, 0, 50}},
    {"Casa", {-25, 0, 33}},
    {"Mirante", {-215, 0, 215}},
    {"Lagoa", {200, 0, -200}},
}};

// The crossroads and roads of "MapaNovo".
platform::RoadGraph EstradasMapaNovo();

// The two groups of the GPS screen that the photo mode hides.
struct TelaGps {
  engine::GameObject* canvasGeral = nullptr;       // the map views, the map button, the target icon
  engine::GameObject* canvasLocaisMapa = nullptr;  // the destination buttons
};

// Builds the GPS into the scene being built, after the HUD.
TelaGps MontarGps(engine::World& world);

}  // namespace content
