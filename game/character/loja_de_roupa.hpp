#pragma once
// LojaDeRoupa: the clothes-shop panel's buttons. They choose the character's skin and clothes, and
// the banner ad stays hidden while the panel is open.

#include "engine/core/component.hpp"

namespace game {

class LojaDeRoupa final : public engine::Component {
 public:
  void EntrarLojaRoupa();
  void SairLojaRoupa();
  // On the scene's character; without one nothing happens.
  void EscolherRoupaPersonagem(int roupa);
  void EscolherEstiloSkin(int skin);
};

}  // namespace game
