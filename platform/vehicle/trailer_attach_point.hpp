#pragma once
// One of the vehicle-physics package's trailer attach points: one at a car's hitch, one at a
// trailer's tongue. Each sits on an object of its own under its body, beside a trigger collider
// (the callbacks of other colliders on the body would reach a point on the body's own object).
// When another attach point comes into the trigger, the root of this point's object gets the
// message "AttachTrailer" with the car controller above the other point: a trailer's tongue
// meeting a car's hitch tells the trailer which car is towing it. No message goes when there is
// no controller above the other point, so the car's side of that meeting sends nothing.

#include "engine/core/component.hpp"

namespace platform {

class CarController;

class TrailerAttachPoint final : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // The attach point on `car`'s object or under it (its hitch), or null.
  static TrailerAttachPoint* HitchOf(const CarController& car);
};

}  // namespace platform
