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

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
  wheel.GetWorldPose(position, rotation);
  const engine::Rigidbody* body = gameObject().GetComponentInParent<engine::Rigidbody>();
  if (!body) return;
  const engine::Transform& carro = body->transform();
  // Which side of the car the wheel is on decides which way "inwards" leans.
  const bool esquerda = carro.InverseTransformPoint(transform().Position()).x < 0;
  const engine::Vector3 frente =
      carro.Rotation() * (engine::Quaternion::AngleAxis(wheel.steerAngle, engine::Vector3::Up()) * engine::Vector3::Forward());
  rotation = engine::Quaternion::AngleAxis(esquerda ? camber : -camber, frente) * rotation;
}

float WheelCollider::SuspensionTravel() const {
  engine::WheelHit hit;
  if (!wheel.GetGroundHit(hit)) return 1.0f;
  const float below = -transform().InverseTransformPoint(hit.point).y - radius;
  // With no travel at all the wheel is either pressed up or hanging free.
  if (!(suspensionDistance > 0)) return below > 0 ? 1.0f : 0.0f;
  return below / suspensionDistance;
}

void ApplyAntiRoll(engine::Rigidbody& body, const WheelCollider& left, const WheelCollider& right, float stiffness) {
  if (stiffness == 0) return;
  const float force = (left.SuspensionTravel() - right.SuspensionTravel()) * stiffness;
  if (left.isGrounded()) body.AddForceAtPosition(left.transform().Up() * -force, left.transform().Position());
  if (right.isGrounded()) body.AddForceAtPosition(right.transform().Up() * force, right.transform().Position());
}

}  // namespace platform
