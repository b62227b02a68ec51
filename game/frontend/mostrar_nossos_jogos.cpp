/*
 * Shows one panel and hides the other, testing each reference separately so a missing panel never
 * blocks the other.
 */
#include "game/frontend/mostrar_nossos_jogos.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void MostrarPainelAndroid(const engine::Ref<engine::GameObject>& android, const engine::Ref<engine::GameObject>& ios) {
  if (engine::GameObject* a = android.Get()) a->SetActive(true);
  if (engine::GameObject* i = ios.Get()) i->SetActive(false);
}

}  // namespace game
