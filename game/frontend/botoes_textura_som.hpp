#pragma once
// The texture buttons of a sound-box model, shown by the flags of its ComponenteSom. Both garages,
// the car's and the trailer's, show them the same way.

#include "engine/core/game_object.hpp"

namespace game {

class ComponenteSom;

struct BotoesTexturaSom {
  engine::GameObject* caixa = nullptr;
  engine::GameObject* corneta = nullptr;
  engine::GameObject* twister = nullptr;
  engine::GameObject* altoFalante = nullptr;

  void Esconder() const;
  // Hides the four, then walks the models 0..qtdSons of the holder and, for each one active in the
  // scene, shows the buttons its flags allow, in this order: no sound box hides them again, then box,
  // horn (which hides the speaker's), tweeter, speaker; a later flag wins. Returns the descriptor of
  // the last active model (null when it has none).
  ComponenteSom* MostrarDoModelo(const engine::GameObject* sons, int qtdSons) const;
};

}  // namespace game
