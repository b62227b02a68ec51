#pragma once
// The play map as the play-frame benchmarks start from it: MapaNovo loaded and started, the chosen
// car and the character spawned, the fade gone, the car's start-up routines done; seated in the
// car with the engine on when asked.

#include <benchmark/benchmark.h>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/play/game_controller.hpp"

namespace bench {

// False (and the benchmark skipped) when the map or what it spawns is missing.
inline bool AbrirMapaNovo(engine::World& world, benchmark::State& state, bool sentadoNoCarro) {
  content::RegisterAll(world);
  if (!world.LoadScene(content::kMapaNovo)) {
    state.SkipWithError("no play map");
    return false;
  }
  world.Step(0.0f);
  // Past the fade and the wheel animators' rest 10 s after the car's look is applied.
  world.RunFor(11.0);
  game::GameController* hub = game::GameController::Instance();
  if (!game::Carro::Instance() || !hub) {
    state.SkipWithError("no car or hub");
    return false;
  }
  if (sentadoNoCarro) {
    hub->EntrarCarro();
    world.RunFor(4.0);  // the enter sequence, until seated with the engine on
  }
  return true;
}

}  // namespace bench
