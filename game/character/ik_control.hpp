#pragma once
// IKControl: points the head at one object and the right hand at another during the animator's
// inverse-kinematics pass, or lets both go.

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace game {

// On an object with an animator whose layers ask for the IK pass.
class IKControl final : public engine::Component {
 public:
  void Start() override;
  // Off: the right hand's and the look-at weights go to 0. On: full weight towards each target
  // that is set; a missing target keeps its weights as they were.
  void OnAnimatorIK(int layerIndex) override;

  engine::Ref<engine::Animator> _animator;  // filled at start
  bool ikActive = false;
  engine::Ref<engine::Transform> rightHandObj;
  engine::Ref<engine::Transform> lookObj;
};

}  // namespace game
