#pragma once
// The engine kit's standard third-person user control, in the form whose input is written by
// another component (an on-screen joystick driver): every fixed step it turns `horizontal` and
// `vertical` into a move relative to the camera, flattened on the ground, and hands it with the
// jump and crouch flags to the ThirdPersonCharacter on its object.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace platform {

class ThirdPersonUserControl final : public engine::Component {
 public:
  float horizontal = 0.0f;  // -1..1, right positive
  float vertical = 0.0f;    // -1..1, away from the camera positive
  bool jump = false;
  bool crouch = false;
  // The camera the move is relative to; empty: the main camera, looked for at start. Without
  // either, the move is along the world's axes.
  engine::Ref<engine::Transform> camera;

  // The move the inputs give now (world space, at most 1 long).
  engine::Vector3 MoveVector() const;

  void Start() override;
  void FixedUpdate() override;
};

// Where a camera orbiting `target` stands and how it is turned: `offset` from the target turned by
// `angleDegrees` about the world's up axis, looking at the point `lookHeight` above the target.
struct OrbitPose {
  engine::Vector3 position;
  engine::Quaternion rotation;
};
OrbitPose Orbit(const engine::Vector3& target, float angleDegrees, const engine::Vector3& offset, float lookHeight);

}  // namespace platform
