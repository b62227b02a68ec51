#pragma once
// The game's state as the program prints it: key=value lines.

#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace app {

// In a fixed order: scene, frame, time, car, skin, in_car, speed, fuel, engine, player,
// car_pos, camera ("x,y,z facing dx,dy,dz" of the camera the player sees), banner, panels, then
// the menu's and the loading screen's keys.
std::vector<std::pair<std::string, std::string>> GameState(engine::World& world);

}  // namespace app
