/*
 * Switches a car's skin item on or off by skin number and hands the police-light request to the
 * current car.
 */
#include "game/car/carros_skin_itens.hpp"

#include "game/car/carro.hpp"

namespace game {

void CarrosSkinItens::AtivarItens(int skin) {
  engine::GameObject* item = skinItem.Get();
  if (!item) return;
  if (skin == 0) item->SetActive(false);
  if (skin == 2) item->SetActive(true);
}

void CarrosSkinItens::GiroFlex() {
  if (Carro* carro = Carro::Instance()) carro->LigarGiroFlex();
}

}  // namespace game
