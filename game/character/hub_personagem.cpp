/*
 * Searches the current world afresh on every call, so callers always get its present hub.
 */
#include "game/character/hub_personagem.hpp"

#include "engine/core/world.hpp"

namespace game {

HubPersonagem* HubPersonagem::NaCena() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<HubPersonagem>() : nullptr;
}

}  // namespace game
