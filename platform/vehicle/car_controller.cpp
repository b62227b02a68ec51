#include "platform/vehicle/car_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace platform {
namespace {

// Below this forward speed (m/s) a pull back on the stick selects reverse instead of braking.
constexpr float kReverseSpeed = 1.0f;

}  // namespace

// Out of line so that the class's vtable lives in this file.
CarController::~CarController() = default;

void CarController::OnEnable() { VehicleSceneManager::Register(this); }
void CarController::OnDisable() { VehicleSceneManager::Unregister(this); }

engine::Rigidbody* CarController::EnsureBody() {
  if (auto* existing = gameObject().GetComponent<engine::Rigidbody>()) return existing;
  auto* body = gameObject().AddComponent<engine::Rigidbody>();
  body->mass = mass;
  body->centerOfMass = centerOfMass;
  body->angularDrag = 0.5f;
  return body;
}

void CarController::StartEngine() {
  if (fuelTank > 0) engineRunning = true;
}

void CarController::KillEngine() {
  engineRunning = false;
  engineRPM = 0;
}

void CarController::FixedUpdate() {
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 v = body->Velocity();
  speed = v.Magnitude() * 3.6f;
  float throttle = 0, brake = 0, steer = 0;
  if (canControl && engineRunning) {
    // The stick and the touch panel add up; together they reach no further than either.
    const TouchDriveInput& touch = TouchDriveInput::Current();
    const float vertical =
        engine::Mathf::Clamp(engine::Input::GetAxis("Vertical") + touch.Vertical(), -1.0f, 1.0f);
    steer = engine::Mathf::Clamp(engine::Input::GetAxis("Horizontal") + touch.Horizontal(), -1.0f, 1.0f);
    const float forwardSpeed = engine::Vector3::Dot(v, transform().Forward());
    if (vertical > 0) {
      // Forward while rolling back brakes first.
      if (direction < 0 && forwardSpeed < -kReverseSpeed)
        brake = vertical;
      else {
        direction = 1;
        throttle = vertical;
      }
    } else if (vertical < 0) {
      if (direction > 0 && forwardSpeed > kReverseSpeed)
        brake = -vertical;
      else {
        direction = -1;
        throttle = -vertical;
      }
    }
  }
  if (fuelTank <= 0) {
    fuelTank = 0;
    throttle = 0;
  }
  throttleInput = throttle;
  fuelTank = std::max(0.0f, fuelTank - fuelConsumption * throttle * engine::Time::FixedDeltaTime());
  // Air drag, against the motion.
  body->AddForce(v * (-airDragCoefficient * v.Magnitude()));
  Drive(throttle, brake, steer);
}

void CarController::Drive(float throttle, float brake, float steer) {
  WheelCollider* fl = frontLeftWheelCollider.Get();
  WheelCollider* fr = frontRightWheelCollider.Get();
  WheelCollider* rl = rearLeftWheelCollider.Get();
  WheelCollider* rr = rearRightWheelCollider.Get();
  WheelCollider* wheels[] = {fl, fr, rl, rr};

  float front = 0, rear = 0;  // shares of the drive
  switch (wheelTypeChoise) {
    case WheelType::FWD: front = 1; break;
    case WheelType::RWD: rear = 1; break;
    case WheelType::AWD: front = rear = 0.5f; break;
    case WheelType::BIASED:
      front = engine::Mathf::Clamp01(biasedFrontShare);
      rear = 1 - front;
      break;
  }
  // The engine turns with the driven wheels through the gearbox.
  float wheelRpm = 0, weight = 0;
  for (int i = 0; i < 4; ++i) {
    const float share = i < 2 ? front : rear;
    if (wheels[i] && share > 0) {
      wheelRpm += std::fabs(wheels[i]->wheel.Rpm()) * share;
      weight += share;
    }
  }
  if (weight > 0) wheelRpm /= weight;
  currentGear = std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1);
  if (direction < 0) currentGear = 0;
  auto ratio = [&] { return (direction < 0 ? reverseRatio : gearRatios[static_cast<std::size_t>(currentGear)]) * finalDrive; };
  if (direction > 0) {
    if (wheelRpm * ratio() > gearShiftUpRPM && currentGear + 1 < static_cast<int>(gearRatios.size())) ++currentGear;
    else if (wheelRpm * ratio() < gearShiftDownRPM && currentGear > 0) {
      // Only when the lower gear stays under the shift-up point, or the two would hunt.
      const float lower = gearRatios[static_cast<std::size_t>(currentGear - 1)] * finalDrive;
      if (wheelRpm * lower < gearShiftUpRPM) --currentGear;
    }
  }
  engineRPM = engineRunning ? std::clamp(wheelRpm * ratio(), minEngineRPM, maxEngineRPM) : 0.0f;

  float torque = 0;
  if (throttle > 0 && wheelRpm * ratio() < maxEngineRPM)
    torque = throttle * maxEngineTorque * ratio() * drivetrainEfficiency * static_cast<float>(direction);
  for (int i = 0; i < 4; ++i) {
    WheelCollider* w = wheels[i];
    if (!w) continue;
    const float share = i < 2 ? front : rear;
    // Two wheels on an axle split its share.
    w->wheel.motorTorque = torque * share * 0.5f;
    w->wheel.brakeTorque = brake * brakeTorque;
    w->wheel.steerAngle = i < 2 ? steer * maxSteerAngle : 0.0f;
  }
}

}  // namespace platform
