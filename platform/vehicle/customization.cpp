/*
 * Writes tuning values straight into a car's wheel colliders, one axle at a time through a shared
 * helper, and into its head lights.
 */
#include "platform/vehicle/customization.hpp"

#include "platform/vehicle/car_controller.hpp"

namespace platform::Customization {
namespace {

// Calls `set` on the left wheel, then the right, before returning, which is why the setters'
// lambdas may capture their arguments by reference.
template <class Set>
void ForWheels(CarController* car, bool front, Set set) {
  if (!car) return;
  const engine::Ref<WheelCollider>& left = front ? car->frontLeftWheelCollider : car->rearLeftWheelCollider;
  const engine::Ref<WheelCollider>& right = front ? car->frontRightWheelCollider : car->rearRightWheelCollider;
  if (WheelCollider* w = left.Get()) set(*w);
  if (WheelCollider* w = right.Get()) set(*w);
}

}  // namespace

void SetFrontSuspensionsDistances(CarController* car, float distance) {
  // WheelCollider::FixedUpdate copies this field to the physics wheel, so the new travel takes
  // hold there at the next fixed step.
  ForWheels(car, true, [&](WheelCollider& w) { w.suspensionDistance = distance; });
}

void SetRearSuspensionsDistances(CarController* car, float distance) {
  ForWheels(car, false, [&](WheelCollider& w) { w.suspensionDistance = distance; });
}

void SetFrontCambers(CarController* car, float camberDegrees) {
  // Both sides get the same number; GetWorldPose flips the sign by the side the wheel is on.
  ForWheels(car, true, [&](WheelCollider& w) { w.camber = camberDegrees; });
}

void SetRearCambers(CarController* car, float camberDegrees) {
  ForWheels(car, false, [&](WheelCollider& w) { w.camber = camberDegrees; });
}

void SetHeadlightsColor(CarController* car, engine::Color color) {
  if (!car) return;
  car->headlightsColor = color;
  for (const engine::Ref<engine::Light>& light : car->headLights)
    if (engine::Light* l = light.Get()) l->color = color;
}

}  // namespace platform::Customization
