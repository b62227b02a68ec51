#include "game/car/carro.hpp"

#include <string>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/save/save_context.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {

Carro* Carro::Instance() {
  engine::Ref<Carro>* instance = engine::InstanceSlot<Carro>();
  return instance ? instance->Get() : nullptr;
}

void Carro::SetCurrent(Carro* car) {
  engine::Ref<Carro>* instance = engine::InstanceSlot<Carro>();
  if (!instance) return;
  *instance = car;
  if (SaveContext* context = SaveContext::Current())
    context->SetCarro(car, [](const engine::Component& atual) { return static_cast<const Carro&>(atual).NoSave(); });
}

CarroNoSave Carro::NoSave() const {
  return {.idCarro = carro.idCarro,
          .numSkin = carroSkin.numSkin,
          .rodaPadrao = rodas.rodaPadrao,
          .roncoInicial = ronco.roncoInicial,
          .tamanhoPneu = rodas.tamanhoPneu,
          .posRodaFrenteInit = rodas.posRodaFrenteInit,
          .posRodaTrasInit = rodas.posRodaTrasInit};
}

void Carro::Awake() {
  SetCurrent(this);
  saveController = SaveController::Instance();
  carro.carroGameObject = &gameObject();
  carro.vexoCarScript = gameObject().GetComponent<platform::CarController>();
  // A template size outside the table would leave nothing to fall back on: 0 is the one every
  // table has.
  tamanhoPneuTemplate = tamanhoRodas.MedidaDoTamanho(rodas.tamanhoPneu) ? rodas.tamanhoPneu : 0;
}

void Carro::Start() {
  if (engine::Transform* sombraCarro = sombra.sombraCarro.Get()) {
    if (engine::SystemInfo::SystemMemorySize() <= 1500) sombraCarro->gameObject().SetActive(false);
    // A play car's shadow lives at scene level from now on (world pose kept); a showroom car's
    // stays under the car, which the menu turns.
    if (!carro.carroMenu) sombraCarro->SetParent(nullptr);
  }
  Init();
}

void Carro::GravarPeca(int SaveController::Peca::*peca, int valor) {
  SaveController* save = Save();
  if (!save) return;
  save->DoCarro(NoSave()).SetPeca(save->pecaCarro.*peca, valor);
}

void Carro::Recusar(std::string_view operacao, int valor, int maior) const {
  engine::Log::Warning("Carro " + std::to_string(carro.idCarro) + ": " + std::string(operacao) + "(" +
                       std::to_string(valor) + ") recusado, o carro tem 0.." + std::to_string(maior));
}

SaveController* Carro::Save() {
  // Cached at wake; a car woken before its scene's store (or after a scene change) looks again.
  if (!saveController) saveController = SaveController::Instance();
  return saveController.Get();
}

}  // namespace game
