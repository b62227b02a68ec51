#pragma once
// A two-bone inverse-kinematics constraint (arm or leg) of an animation rig: how strongly its
// target and hint pull the limb, from 0 (off) to 1 (fully on the target).

#include "engine/core/component.hpp"

namespace engine {

class TwoBoneIKConstraint final : public Component {
 public:
  float weight = 1.0f;
};

}  // namespace engine
