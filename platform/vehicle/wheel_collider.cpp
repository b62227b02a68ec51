#include "platform/vehicle/wheel_collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace platform {

void WheelCollider::FixedUpdate() {
  wheel.radius = radius;
  wheel.suspensionDistance = suspensionDistance;
  if (wheel.Attached()) return;
  // The car's body may be added after its wheels, so the search waits for the fixed steps.
  if (engine::Rigidbody* body = gameObject().GetComponentInParent<engine::Rigidbody>())
    wheel.Attach(*body, transform());
}

void WheelCollider::OnDisable() { wheel.Detach(); }

}  // namespace platform
