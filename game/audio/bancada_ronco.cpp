/*
 * Searches the loaded scenes afresh on each call; without a world it gives null.
 */
#include "game/audio/bancada_ronco.hpp"

#include "engine/core/world.hpp"

namespace game {

BancadaRonco* BancadaRonco::NaCena() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<BancadaRonco>() : nullptr;
}

}  // namespace game
