#include "game/car/start_som.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/car/carro.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
StartSom::~StartSom() = default;

void StartSom::Start() {
  Carro* carro = Carro::Instance();
  if (!carro) return;
  transform().SetParent(&carro->transform(), true);
  transform().localPosition = engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace game
