#pragma once
// The drivable cars as an editor would hold them: one object template per car, registered as
// "Carros/" + name, with the materials and textures the cars share.

#include <string>
#include <string_view>
#include <vector>

#include "platform/vehicle/vehicle_spawner.hpp"

namespace engine {
class World;
}  // namespace engine

namespace content {

inline constexpr std::string_view kCarrosPath = "Carros/";
// Every object of a car is on this layer; the walking camera's boom stops on it.
inline constexpr int kLayerCarro = 8;

// Registers every car template and makes their world assets. Calling it again on the same world
// finds the assets instead of making them twice.
void RegisterCars(engine::World& world);

// Template names in id order: entry i is the car whose idCarro is i.
const std::vector<std::string>& CarNames();
// The most models of each kind that one car has, over all the cars: a garage carousel with this many
// pages holds every car's items.
struct MaisItensCarros {
  int rodas = 0;   // rim models
  int sons = 0;    // sound-system models, the car without one (model 0) counted
  int forros = 0;  // door-panel variants
  int roncos = 0;  // engine-roar variants
};
MaisItensCarros MaisItensPorCarro();

// The same cars as the vehicle package spawns them: entry i is the template of CarNames()[i].
const std::vector<platform::CarTemplate>& CarTemplates();

}  // namespace content
