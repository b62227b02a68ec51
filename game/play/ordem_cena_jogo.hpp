#pragma once
// The start order of the play scene, for its builder: the spawner creates the chosen car and the
// character, the hub then takes its references from both, and both come before the scene's other
// components, some of which read what the hub filled in.

#include "engine/core/scene.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/spawn_controller.hpp"

namespace game {

inline constexpr int kOrdemSpawnController = -50;
inline constexpr int kOrdemGameController = -40;

inline void OrdemDeInicioCenaJogo(engine::Scene& scene) {
  scene.SetExecutionOrder<SpawnController>(kOrdemSpawnController);
  scene.SetExecutionOrder<GameController>(kOrdemGameController);
}

}  // namespace game
