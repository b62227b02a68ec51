#pragma once
// The play map: the scene the program opens. Its spawner creates the chosen car and the walking
// character when it starts, and its hub wires the scene to both.

#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace content {

inline constexpr std::string_view kMapaNovo = "MapaNovo";

// The store, the music mixer's controller, the sound-system textures, the spawner with its two
// spawn points, the hub with its cameras and screens (hud_jogo.hpp), the ad wrapper's starter,
// the garage with its zone and panel (oficina.hpp), the map itself: ground, a house with its
// gate, and a few obstacles, and its places and moods (lugares_mapa.hpp): the time of day with its
// buttons, the fuel station, the gate's zone and the easter eggs.
void BuildMapaNovo(engine::Scene& scene);

}  // namespace content
