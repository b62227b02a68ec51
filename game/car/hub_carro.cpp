/*
 * Both lookups search the current world afresh on every call, and give null without a world or a
 * match.
 */
#include "game/car/hub_carro.hpp"

#include "engine/core/world.hpp"

namespace game {

HubCarro* HubCarro::NaCena() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<HubCarro>() : nullptr;
}

JogadorCarro* JogadorCarro::NaCena() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<JogadorCarro>() : nullptr;
}

}  // namespace game
