#pragma once
// CharacterAnimator: feeds the walking character's animator the three parameters its state
// machine reads, from the velocity the capsule reports after the move.

#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"

namespace game::NaltoCharacter {

class Character;

// The engine's animator addresses parameters by name, so the ids are the names themselves.
struct CharacterAnimatorParameters {
  static constexpr std::string_view HorizontalSpeed = "HorizontalSpeed";
  static constexpr std::string_view VerticalSpeed = "VerticalSpeed";
  static constexpr std::string_view IsGrounded = "IsGrounded";
};

class CharacterAnimator final : public engine::Component {
 public:
  void Awake() override;
  // Called by Character once per frame step, after the move.
  void UpdateState();

 private:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Character> _character;
};

}  // namespace game::NaltoCharacter
