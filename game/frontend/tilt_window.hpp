#pragma once
// TiltWindow: a demonstration that leans a panel towards the pointer, up to `range` degrees about
// each axis, easing there at 5 per second. The screen is its canvas's; without a canvas the pointer
// counts as at the centre.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

class TiltWindow final : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Vector2 range{5, 3};  // degrees: across (about y), up (about x)
  engine::Vector2 Tilt() const { return tilt; }

 private:
  engine::Ref<engine::Transform> trans;
  engine::Quaternion startRotation;
  engine::Vector2 tilt;
};

}  // namespace game
