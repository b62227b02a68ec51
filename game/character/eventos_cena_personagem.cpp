/*
 * Filters trigger contacts down to the player and runs the zone's enter or exit event list.
 */
#include "game/character/eventos_cena_personagem.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

namespace game {
namespace {

// Tests the tag of the collider's own object, so an untagged child of the player does not count.
bool EhJogador(const engine::Collider& outro) { return outro.gameObject().tag == "Player"; }

}  // namespace

// Shared by all zones and null until it is set, hence the null test before the call in
// OnTriggerEnter.
bool (*EventosCenaPersonagem::ledCarretinhaInstalado)() = nullptr;

void EventosCenaPersonagem::OnTriggerEnter(engine::Collider& other) {
  if (!EhJogador(other)) return;
  if (ligarLedCarretinha && ledCarretinhaInstalado && ledCarretinhaInstalado()) PersonagemEnterEvent.Invoke();
  if (lojaDeRoupa) PersonagemEnterEvent.Invoke();
}

void EventosCenaPersonagem::OnTriggerExit(engine::Collider& other) {
  if (EhJogador(other)) PersonagemExitEvent.Invoke();
}

}  // namespace game
