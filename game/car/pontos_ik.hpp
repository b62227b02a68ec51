#pragma once
// Eight inverse-kinematics points of the character: hand and foot targets with their elbow and
// knee hints. The character's own targets, the hub's copy of them and the car's anchor points
// on its steering wheel and pedals all have this shape, so the hub can move one set onto another.

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace game {

struct PontosIK {
  engine::Ref<engine::GameObject> HandIKL;
  engine::Ref<engine::GameObject> HandPoleL;
  engine::Ref<engine::GameObject> HandIKR;
  engine::Ref<engine::GameObject> HandPoleR;
  engine::Ref<engine::GameObject> LegIKL;
  engine::Ref<engine::GameObject> LegPoleL;
  engine::Ref<engine::GameObject> LegIKR;
  engine::Ref<engine::GameObject> LegPoleR;
};

}  // namespace game
