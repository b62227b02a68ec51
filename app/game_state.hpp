#pragma once
// The game's state as the program prints it: key=value lines, or one JSON object.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Every key `state` knows, in the order it prints them: scene, frame, time, car, skin, in_car,
// speed, fuel, engine, player, car_pos, camera ("x,y,z facing dx,dy,dz" of the camera the player
// sees), banner, panels, the menu's and the loading bar's keys, then the car's gearbox (rpm_audio
// is the engine speed its selected roar's synthesiser hears), body and lights, the character's
// heading, dance and looks, the menu's car, then whether the car is in the garage, the current
// car's stored look (look_...), the audio sources playing, the loaded scenes and the cameras'
// colour grading, the addresses the links opened and the interface's language, the time of day and
// colour filter, the pump's displays, the house gate, the GPS target and photo mode, the menu's
// language flag, page swiper and turntable, the trailer's (trailer_...), and the options in force
// (control scheme, steering behaviour, gearbox, the phone's tilt, quality, resolution, the play
// camera's far clip, target frame rate, the frame-rate text).
const std::vector<std::string_view>& GameStateKeys();
bool IsGameStateKey(std::string_view key);

// Every key in order, or only `keys` in the order asked (each must be one of GameStateKeys()).
std::vector<std::pair<std::string, std::string>> GameState(engine::World& world);
std::vector<std::pair<std::string, std::string>> GameState(engine::World& world, const std::vector<std::string>& keys);

// The same keys as one JSON object on one line: numbers as numbers, flags as true/false,
// positions and lists as arrays, and null where the text form says "none".
std::string GameStateJson(engine::World& world, const std::vector<std::string>& keys);

}  // namespace app
