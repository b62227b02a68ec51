/*
 * Applies the look and right-hand targets anew in each inverse-kinematics pass, so changes to the
 * public fields show from the next pass on.
 */
#include "game/character/ik_control.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void IKControl::Start() { _animator = gameObject().GetComponent<engine::Animator>(); }

void IKControl::OnAnimatorIK(int /*layerIndex*/) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  using engine::AvatarIKGoal;
  // Letting go means writing zero weights; merely returning would leave the last ones in place.
  if (!ikActive) {
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.0f);
    animator->SetLookAtWeight(0.0f);
    return;
  }
  if (const engine::Transform* olhar = lookObj.Get()) {
    animator->SetLookAtWeight(1.0f);
    animator->SetLookAtPosition(olhar->Position());
  }
  // Position and rotation have separate weights, so both must be raised for the hand to match the
  // target's place and orientation.
  if (const engine::Transform* mao = rightHandObj.Get()) {
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
    animator->SetIKPosition(AvatarIKGoal::RightHand, mao->Position());
    animator->SetIKRotation(AvatarIKGoal::RightHand, mao->Rotation());
  }
}

}  // namespace game
