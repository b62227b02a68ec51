/*
 * Links one car's door zone to the hub and to the shared current car. Start looks up the button
 * and the car once, and the trigger callbacks then work from those references. Entering picks the
 * car, staying shows the button, and leaving undoes the button and the targets.
 */
#include "game/play/entrar_sair_carro.hpp"

#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/car/carro.hpp"
#include "game/play/game_controller.hpp"

namespace game {
namespace {

bool EhJogador(const engine::Collider& outro) { return outro.gameObject().tag == "Player"; }

}  // namespace

void EntrarSairCarro::Start() {
  if (GameController* hub = GameController::Instance()) {
    engine::Button* botao = hub->auxCarro.bntEntrarCarro.Get();
    bntEntrar = botao ? &botao->gameObject() : nullptr;
  }
  carroNovaInstancia = transform().Root().gameObject().GetComponent<Carro>();
  if (!carroNovaInstancia) engine::Log::Warning("EntrarSairCarro em '" + gameObject().name + "' fora de um carro");
}

void EntrarSairCarro::OnTriggerEnter(engine::Collider& other) {
  if (!EhJogador(other)) return;
  // Set before the hub is called, so whatever it reads from the current car is already this
  // door's.
  Carro::SetCurrent(carroNovaInstancia.Get());
  if (GameController* hub = GameController::Instance()) hub->SetIKCarro();
}

// Repeated for as long as the player stays, so a button switched off elsewhere comes back without
// leaving the zone.
void EntrarSairCarro::OnTriggerStay(engine::Collider& other) {
  if (!EhJogador(other)) return;
  if (engine::GameObject* botao = bntEntrar.Get()) botao->SetActive(true);
}

void EntrarSairCarro::OnTriggerExit(engine::Collider& other) {
  if (!EhJogador(other)) return;
  if (engine::GameObject* botao = bntEntrar.Get()) botao->SetActive(false);
  if (GameController* hub = GameController::Instance()) hub->RemoveIKCarro();
}

}  // namespace game
