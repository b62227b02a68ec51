#pragma once
// SmoothMouseLook: turns its object from the look axes "Mouse X" (yaw) and "Mouse Y" (pitch),
// the pitch held within clampAngle of level.

#include "engine/core/component.hpp"

namespace game {

class SmoothMouseLook final : public engine::Component {
 public:
  float mouseSensitivity = 100.0f;  // degrees per second per unit of axis
  float clampAngle = 80.0f;         // pitch limit, degrees
  float rotY = 0.0f;                // yaw, degrees
  float rotX = 0.0f;                // pitch, degrees, positive down

  // The stored angles run 0..360, so a start 10 degrees up reads 350: it is taken as -10, not
  // as a pitch far past the limit.
  void Start() override;
  void Update() override;
};

}  // namespace game
