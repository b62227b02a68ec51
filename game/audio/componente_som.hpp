#pragma once
// ComponenteSom: the descriptor on each sound-system model (each child of the car's sound-system
// holder, and of the trailer's sound-box holder). The garages read its flags to know which part
// textures the model lets the player change.

#include "engine/core/component.hpp"

namespace game {

class ComponenteSom final : public engine::Component {
 public:
  ~ComponenteSom() override;

  // The cached descriptor; when empty, the first in the loaded scenes, cached. Never creates one.
  static ComponenteSom* Instance();

  bool semSom = false;                   // the model is the "no sound system" entry
  bool corCaixa = false;                 // the box texture can be changed
  bool corCorneta = false;               // the horn speaker's texture
  bool corTwister = false;               // the tweeter's texture
  bool TexturaFundoAltoFalante = false;  // the woofer's background texture
};

}  // namespace game
