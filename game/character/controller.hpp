#pragma once
// Controller: what drives a Character. The character calls it from its own frame step: input
// first, then the wishes for the move, then whatever follows the move.

#include "engine/core/component.hpp"

namespace game::NaltoCharacter {

class Character;

class Controller : public engine::Component {
 public:
  // Runs Init through the virtual slot, so a derived controller's Init is the one that runs.
  void Awake() override;

  // Finds the character on the same object; overrides call this first.
  virtual void Init();
  virtual void OnInputUpdate() = 0;
  virtual void OnBeforeCharacterMoved() = 0;
  virtual void OnAfterCharacterMoved() = 0;

 protected:
  engine::Ref<Character> _character;
};

}  // namespace game::NaltoCharacter
