#pragma once
// The vehicle-physics package's customisation setters: suspension, camber and headlight colour,
// applied at once to a car's wheels and lights. A null car does nothing; a missing wheel or
// light is skipped.

#include "engine/core/math.hpp"

namespace platform {

class CarController;

namespace Customization {

// Suspension travel of the two front (rear) wheel colliders, in metres.
void SetFrontSuspensionsDistances(CarController* car, float distance);
void SetRearSuspensionsDistances(CarController* car, float distance);
// Camber of the two front (rear) wheel colliders, in degrees.
void SetFrontCambers(CarController* car, float camberDegrees);
void SetRearCambers(CarController* car, float camberDegrees);
// The controller's headlightsColor and the colour of each of its head lights.
void SetHeadlightsColor(CarController* car, engine::Color color);

}  // namespace Customization
}  // namespace platform
