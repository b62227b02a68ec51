/*
 * Remembers in one flag whether the car is in the zone, set and cleared by the trigger callbacks.
 * While the flag holds, the per-frame check brings the panel in line with whether the player is
 * seated.
 */
#include "game/frontend/oficina_entrar.hpp"

#include "engine/physics/collider.hpp"
#include "game/frontend/oficina.hpp"
#include "game/play/game_controller.hpp"

namespace game {
namespace {

// With no GameController in the scene the player counts as seated, so the panel still opens.
bool JogadorSentado() {
  const GameController* hub = GameController::Instance();
  return !hub || hub->Estado() == GameController::EstadoCarro::NoCarro;
}

}  // namespace

// Out of line so that the class's vtable lives in this file.
OficinaEntrar::~OficinaEntrar() = default;

void OficinaEntrar::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "ColisorCarro") return;
  carroNaZona = true;
  if (engine::GameObject* p = painelOficina.Get()) p->SetActive(JogadorSentado());
}

void OficinaEntrar::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag != "ColisorCarro") return;
  carroNaZona = false;
  if (engine::GameObject* p = painelOficina.Get()) p->SetActive(false);
}

void OficinaEntrar::Update() {
  if (!carroNaZona) return;
  engine::GameObject* painel = painelOficina.Get();
  const bool sentado = JogadorSentado();
  // Acts only when the panel and the seated state differ, so the roar test is ended once, on
  // getting out, and not every frame.
  if (!painel || painel->ActiveSelf() == sentado) return;
  if (!sentado)
    if (Oficina* oficina = Oficina::Instance()) oficina->EncerrarTesteRonco();
  painel->SetActive(sentado);
}

}  // namespace game
