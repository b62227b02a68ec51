/*
 * Translates the character's motion into animator parameters once per movement step. Speeds are
 * scaled by the character's own settings, so changing its top or jump speed keeps the blend
 * ranges.
 */
#include "game/character/character_animator.hpp"

#include "engine/core/game_object.hpp"
#include "game/character/character.hpp"
#include "game/character/math_extensions.hpp"

namespace game::NaltoCharacter {

void CharacterAnimator::Awake() {
  _animator = gameObject().GetComponent<engine::Animator>();
  _character = gameObject().GetComponent<Character>();
}

// With the default settings, 4 m/s along the ground gives 0.5, rising at 5 m/s gives 0.5 and
// falling at 40 m/s gives -4. If the animator or the character is missing, nothing is written.
void CharacterAnimator::UpdateState() {
  engine::Animator* animator = _animator.Get();
  const Character* character = _character.Get();
  if (!animator || !character) return;
  const auto& movement = character->MovementSettings;
  animator->SetFloat(CharacterAnimatorParameters::HorizontalSpeed,
                     character->HorizontalVelocity().Magnitude() / movement.MaxHorizontalSpeed);
  // Unclamped: a fall at the top fall speed reads well below -1.
  animator->SetFloat(CharacterAnimatorParameters::VerticalSpeed,
                     MathExtensions::Remap(character->VerticalVelocity().y, -movement.JumpSpeed,
                                           movement.JumpSpeed, -1.0f, 1.0f));
  animator->SetBool(CharacterAnimatorParameters::IsGrounded, character->IsGrounded());
}

}  // namespace game::NaltoCharacter
