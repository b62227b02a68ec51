#include "content/content.hpp"

#include <string>

#include "content/cars.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/world.hpp"

namespace content {

void RegisterAll(engine::World& world) {
  RegisterCars(world);
  world.RegisterScene(std::string(kCenaTesteCarro), BuildCarScene);
}

}  // namespace content
