#pragma once
// CarrosSkinItens: the skin item of a car (an extra body part of skin 2, such as a police light
// bar) as scene controls see it. The scene binds its operations; no code calls them.

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class CarrosSkinItens final : public engine::Component {
 public:
  // Skin 0 hides the item, skin 2 shows it, any other skin leaves it as it is.
  void AtivarItens(int skin);
  engine::Animator* AnimatorReturn() const { return animatorSkinItem.Get(); }
  // The police light of the current car.
  void GiroFlex();

  engine::Ref<engine::GameObject> skinItem;
  engine::Ref<engine::Animator> animatorSkinItem;
  bool policia = false;  // unused
};

}  // namespace game
