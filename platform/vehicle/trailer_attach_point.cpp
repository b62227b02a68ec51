/*
 * Handles two attach points meeting: the car is looked up from the point that entered, and this
 * point's root is told about it.
 */
#include "platform/vehicle/trailer_attach_point.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace platform {

void TrailerAttachPoint::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& point = other.gameObject();
  if (!point.GetComponent<TrailerAttachPoint>()) return;
  CarController* towing = point.GetComponentInParent<CarController>();
  if (!towing) return;
  // The car travels as a plain engine::Object*, so the receiver has to get from that base back to
  // the controller.
  transform().Root().gameObject().SendMessage("AttachTrailer", static_cast<engine::Object*>(towing));
}

TrailerAttachPoint* TrailerAttachPoint::HitchOf(const CarController& car) {
  return car.gameObject().GetComponentInChildren<TrailerAttachPoint>();
}

}  // namespace platform
