#include "game/character/personagem_controller.hpp"

namespace game {

engine::Ref<PersonagemController> PersonagemController::instance;

void PersonagemController::Awake() { instance = this; }

}  // namespace game
