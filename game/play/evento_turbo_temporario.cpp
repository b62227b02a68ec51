/*
 * Runs a row of independent tests when something enters the zone. Apart from the any-car egg, a
 * test needs the right tag, the current car's id and the matching flag. A match invokes the one
 * shared call list first and then, for some eggs, changes the car or the map. There is no else
 * between the tests, so a zone with GolQuadrado and eggDoisCarros both set runs the list twice for
 * car 19.
 */
#include "game/play/evento_turbo_temporario.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

void Ligar(const engine::Ref<engine::GameObject>& objeto, bool ligado) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ligado);
}

// The first child of the chosen roar variant, and all-wheel drive.
void RoncoComTurbo(Carro& carro) {
  // An index outside the variants, or a variant with no children, only skips the sound: all-wheel
  // drive below is still set.
  if (const engine::GameObject* roncos = carro.ronco.roncos.Get()) {
    const auto& variantes = roncos->transform().Children();
    const int escolhido = carro.ronco.roncoSelecionado;
    if (escolhido >= 0 && escolhido < static_cast<int>(variantes.size())) {
      const auto& partes = variantes[static_cast<std::size_t>(escolhido)]->Children();
      if (!partes.empty()) partes.front()->gameObject().SetActive(true);
    }
  }
  if (platform::CarController* controle = carro.carro.vexoCarScript.Get())
    controle->wheelTypeChoise = platform::CarController::WheelType::AWD;
}

}  // namespace

void EventoTurboTemporario::OnTriggerEnter(engine::Collider& other) {
  // A copy, so a listener that changes the object's tag does not affect the later tests.
  const std::string tag = other.gameObject().tag;
  const bool carroEntrou = tag == "ColisorCarro";
  // Each test reads the current car again: a call list may have changed it.
  auto id = [] {
    const Carro* carro = Carro::Instance();
    // With no current car, -1 equals none of the egg ids, so the tests by id all fail.
    return carro ? carro->carro.idCarro : -1;
  };
  if (carroEntrou && id() == kIdSaveiroCros && SaveiroCros && numEasterEgg == 1) {
    CarEnterEvent.Invoke();
    // Looked up again after the list has run, since a listener may have replaced or removed the
    // car.
    if (Carro* carro = Carro::Instance()) Ligar(carro->carro.adesivoEasterEgg, true);
  }
  if (carroEntrou && id() == kIdSaveiroCros && SaveiroCros && numEasterEgg == 2) CarEnterEvent.Invoke();
  if (carroEntrou && id() == kIdGolQuadrado && GolQuadrado) {
    CarEnterEvent.Invoke();
    if (Carro* carro = Carro::Instance()) RoncoComTurbo(*carro);
  }
  if (carroEntrou && id() == kIdSaveiroG4 && SaveiroG4) CarEnterEvent.Invoke();
  if (carroEntrou && id() == kIdAmarok && Amarok) CarEnterEvent.Invoke();
  // Asks for no id, so it fires even without a current car.
  if (carroEntrou && eggDoisCarros) {
    CarEnterEvent.Invoke();
    if (SpawnController* spawner = spawnController.Get()) spawner->SpawnNovoEasterEgg();
    // Switching off the zone's own object is what limits this egg to one firing. The tests below
    // still run in this call.
    gameObject().SetActive(false);
  }
  if (carroEntrou && id() == kIdGolf && Golf) CarEnterEvent.Invoke();
  if (carroEntrou && id() == kIdL200 && L200) CarEnterEvent.Invoke();
  // The one test for the walking player; carroEntrou is false for that tag, so no other egg can
  // fire in the same call.
  if (tag == "Player" && id() == kIdSaveiroQuadrada && SaveiroQuadrada) {
    CarEnterEvent.Invoke();
    if (Carro* carro = Carro::Instance()) {
      Ligar(carro->sonsCarro.sons, false);
      // The skin number is written before MudarCorCarro, which is called to apply it.
      carro->carroSkin.numSkin = kSkinEasterEgg;
      carro->MudarCorCarro();
    }
  }
}

}  // namespace game
