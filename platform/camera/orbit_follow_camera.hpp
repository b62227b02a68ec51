#pragma once
// The follow camera of an on-foot view: after every frame's movement it sits behind and above its
// follow target and looks at its look-at target.

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace platform {

class OrbitFollowCamera final : public engine::Component {
 public:
  engine::Ref<engine::Transform> follow;
  // Empty: the camera looks the way the follow target faces.
  engine::Ref<engine::Transform> lookAt;
  float distance = 4.0f;  // metres behind the follow target, against its forward direction
  float height = 1.5f;    // metres above it, along world up

  // In the late update, so that it sees where the character moved this frame. Without a follow
  // target the camera stays where it is.
  void LateUpdate() override;
};

}  // namespace platform
