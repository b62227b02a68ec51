#include "game/frontend/oficina.hpp"

#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace game {

Oficina* Oficina::Instance() { return engine::CachedObjectOfType<Oficina>(); }

// ---- the carousel's operations --------------------------------------------------------------
// Each acts on the car that is current at the call; the car's own operation stores the choice
// (the roar is the one the car leaves to the garage).

void Oficina::MudarSom(int modelo) {
  Carro* carro = Carro::Instance();
  if (!carro) return;
  carro->EfeitoMudar("som");
  carro->MudarSomPortaMala(modelo);
  InstalarLedSom(carro->sonsCarro.ledSomCarroInstalado);
}

void Oficina::MudarRoda(int roda) {
  Carro* carro = Carro::Instance();
  if (!carro) return;
  carro->EfeitoMudar("rodas");
  carro->MudarRodaCarro(roda);
  carro->MudarCorRoda();  // the new rim takes the current rim paint
}

void Oficina::TamanhoRodaCarro(int tamanho) {
  if (Carro* carro = Carro::Instance()) carro->MudarTamanhoRoda(tamanho);
}

void Oficina::MudarForroPorta(int forro) {
  if (Carro* carro = Carro::Instance()) carro->MudarForroPorta(forro);
}

void Oficina::MudarRoncoCarro(int ronco) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  carro->MudarRonco(ronco);
  // A variant the car lacks was refused by the car; it is not stored either.
  if (carro->ronco.roncoSelecionado != ronco) return;
  save->SetPeca(carro->carro.idCarro, save->pecaCarro.ronco, ronco);
}

// ---- the two kits: stored first, then put on the car ----------------------------------------

void Oficina::InstalarLedSom(bool instalado) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  save->SetPecaBoll(carro->carro.idCarro, save->pecaCarro.ledSom, instalado);
  carro->sonsCarro.ledSomCarroInstalado = instalado;
  if (instalado) {
    carro->AtivarMeshRenderLedSom();
    carro->LedSomCarro(true);  // installing the kit lights it
  } else {
    carro->DesativarMeshRenderLedSom();
    carro->LedSomCarro(false);
  }
}

void Oficina::InstalarNeon(bool instalado) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  save->SetPecaBoll(carro->carro.idCarro, save->pecaCarro.neon, instalado);
  carro->neonCarro.neonCarroInstalado = instalado;
  carro->NeonCarro(instalado);
}

}  // namespace game
