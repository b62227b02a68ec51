/*
 * Ties a controller to the character on its own object as soon as it awakes.
 */
#include "game/character/controller.hpp"

#include "engine/core/game_object.hpp"
#include "game/character/character.hpp"

namespace game::NaltoCharacter {

void Controller::Awake() { Init(); }

void Controller::Init() { _character = gameObject().GetComponent<Character>(); }

}  // namespace game::NaltoCharacter
