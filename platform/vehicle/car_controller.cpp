#include "platform/vehicle/car_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace platform {
namespace {

// Below this speed along the ground (m/s) a car on its wheels stands still: the pedal against the
// gear may select the other one.
constexpr float kStillSpeed = 0.05f;
// Below this speed along the ground (m/s), with the throttle off, the controller holds the car in
// place of the wheels' brakes, whose force fades there (the wheel's own brake slip speed).
constexpr float kCrawlSpeed = 0.5f;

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

CarController::Contact CarController::GroundContact() const {
  Contact c;
  for (const engine::Ref<WheelCollider>* slot :
       {&frontLeftWheelCollider, &frontRightWheelCollider, &rearLeftWheelCollider, &rearRightWheelCollider}) {
    const WheelCollider* w = slot->Get();
    engine::WheelHit hit;
    if (!w || !w->wheel.GetGroundHit(hit)) continue;
    ++c.wheels;
    c.grip += std::max(w->wheel.friction, 0.0f) * hit.force;
    c.normal += hit.normal;
  }
  if (c.wheels > 0) c.normal = c.normal.Normalized();
  return c;
}

void CarController::Pedal(float vertical, bool still, float& throttle, float& brake) {
  const float along = vertical * static_cast<float>(direction);  // > 0 drives on in the gear, < 0 opposes it
  if (along >= 0) {
    opposing_ = false;
    stillOpposed_ = 0;
    throttle = along;
    return;
  }
  if (!opposing_) {
    opposing_ = true;
    opposedStill_ = still;
    stillOpposed_ = 0;
  }
  stillOpposed_ = still ? stillOpposed_ + engine::Time::FixedDeltaTime() : 0.0f;
  // Half a step of slack, so a delay that is a whole number of steps is not missed by rounding.
  const bool waited = stillOpposed_ >= reverseDelay - 0.5f * engine::Time::FixedDeltaTime();
  if (still && (opposedStill_ || waited)) {
    direction = -direction;
    opposing_ = false;
    stillOpposed_ = 0;
    throttle = -along;
    return;
  }
  brake = -along;
}

bool CarController::HoldAtRest(engine::Rigidbody& body, const Contact& contact) {
  const float dt = engine::Time::FixedDeltaTime();
  if (contact.wheels == 0 || !(dt > 0)) return false;
  WheelCollider* wheels[] = {frontLeftWheelCollider.Get(), frontRightWheelCollider.Get(), rearLeftWheelCollider.Get(),
                             rearRightWheelCollider.Get()};
  // Engine braking slows the car but holds none on a slope: its clutch is open at a standstill.
  const engine::Vector3 g = body.useGravity ? engine::PhysicsWorld::Current().gravity : engine::Vector3();
  const engine::Vector3 downhill = engine::Vector3::ProjectOnPlane(g, contact.normal) * body.mass;
  if (downhill.Magnitude() > std::min(standingBrakeForce_, contact.grip)) return false;  // too steep: it rolls
  const float capacity = std::min(brakeForce_, contact.grip);
  // The force that leaves the car still at the end of the step: its sliding stopped, the pull
  // down the slope met; a car still sliding faster than that allows is slowed by what they hold.
  const engine::Vector3 sliding = engine::Vector3::ProjectOnPlane(body.Velocity(), contact.normal) * (body.mass / dt);
  engine::Vector3 hold = (downhill + sliding) * -1.0f;
  const bool stops = hold.Magnitude() <= capacity;
  if (!stops) hold = hold * (capacity / hold.Magnitude());
  body.AddForce(hold);
  // The hold stands in for the wheels' brakes at a crawl, where theirs fade and would let it creep.
  for (WheelCollider* w : wheels)
    if (w) w->wheel.brakeTorque = 0;
  return stops;
}

void CarController::FixedUpdate() {
  for (const engine::Ref<engine::Light>& light : headLights)
    if (engine::Light* l = light.Get(); l && l->Enabled() != lowBeamHeadLightsOn) l->SetEnabled(lowBeamHeadLightsOn);
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 v = body->Velocity();
  const Contact contact = GroundContact();
  const float planarSpeed = contact.wheels > 0 ? engine::Vector3::ProjectOnPlane(v, contact.normal).Magnitude() : 0.0f;
  const bool still = contact.wheels > 0 && planarSpeed < kStillSpeed;
  const bool driven = canControl && engineRunning;
  float throttle = 0, brake = 0, steer = 0;
  if (driven) {
    // The stick and the touch panel add up; together they reach no further than either.
    const TouchDriveInput& touch = TouchDriveInput::Current();
    const float vertical =
        engine::Mathf::Clamp(engine::Input::GetAxis("Vertical") + touch.Vertical(), -1.0f, 1.0f);
    steer = engine::Mathf::Clamp(engine::Input::GetAxis("Horizontal") + touch.Horizontal(), -1.0f, 1.0f);
    Pedal(vertical, still, throttle, brake);
  } else {
    if (canControl) {
      // The brakes need no engine: the pedal against the gear brakes; along it, it starts the
      // engine where the car allows that, which drives from the next step.
      const float along = engine::Mathf::Clamp(engine::Input::GetAxis("Vertical") + TouchDriveInput::Current().Vertical(),
                                               -1.0f, 1.0f) * static_cast<float>(direction);
      if (along < 0) brake = -along;
      else if (along > 0 && autoStartEngine) StartEngine();
    }
    opposing_ = false;
    stillOpposed_ = 0;
    // Left alone, the car stands on its parking brake.
    if (!canControl) brake = 1;
  }
  if (fuelTank <= 0) {
    fuelTank = 0;
    throttle = 0;
  }
  // Reverse is for backing out, not a second top speed: past maxReverseSpeed it gives no drive
  // (and no engine braking either, so the car holds about that speed).
  const bool reverseLimit =
      throttle > 0 && direction < 0 && -engine::Vector3::Dot(v, transform().Forward()) * 3.6f >= maxReverseSpeed;
  if (reverseLimit) throttle = 0;
  throttleInput = throttle;
  fuelTank = std::max(0.0f, fuelTank - fuelConsumption * throttle * engine::Time::FixedDeltaTime());
  Drive(throttle, brake, steer, driven && throttle <= 0 && !reverseLimit);
  if (frontLeftWheelCollider && frontRightWheelCollider)
    ApplyAntiRoll(*body, *frontLeftWheelCollider, *frontRightWheelCollider, antiRollFrontHorizontal);
  if (rearLeftWheelCollider && rearRightWheelCollider)
    ApplyAntiRoll(*body, *rearLeftWheelCollider, *rearRightWheelCollider, antiRollRearHorizontal);
  const bool held = throttle <= 0 && contact.wheels > 0 && planarSpeed < kCrawlSpeed && HoldAtRest(*body, contact);
  speed = held ? 0.0f : v.Magnitude() * 3.6f;
  // Air drag, against the motion.
  if (!held) body->AddForce(v * (-airDragCoefficient * v.Magnitude()));
}

void CarController::Drive(float throttle, float brake, float steer, bool engineBrake) {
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
  const VehicleSettings& settings = VehicleSettings::Current();
  const bool manual = !settings.useAutomaticGear;
  if (!manual) neutralGear = false;
  const bool neutral = manual && neutralGear;
  if (direction > 0 && !manual) AutomaticShift(wheelRpm);
  // In gear the engine turns with the wheels, in whichever gear the driver chose.
  if (!engineRunning) engineRPM = 0.0f;
  else engineRPM = neutral ? FreeRevs(throttle) : std::clamp(wheelRpm * ratio(), minEngineRPM, maxEngineRPM);

  float torque = 0;
  if (throttle > 0 && !neutral && wheelRpm * ratio() < maxEngineRPM)
    torque = throttle * maxEngineTorque * ratio() * drivetrainEfficiency * static_cast<float>(direction);
  if (neutral) engineBrake = false;
  const VehicleSettings::Behavior& behavior = settings.SelectedBehavior();
  brakeForce_ = standingBrakeForce_ = 0;
  for (int i = 0; i < 4; ++i) {
    WheelCollider* w = wheels[i];
    if (!w) continue;
    const float share = i < 2 ? front : rear;
    // Two wheels on an axle split its share.
    w->wheel.motorTorque = torque * share * 0.5f;
    // Rolling resistance on every wheel and engine braking through the driven ones act as brakes:
    // they fade as the wheel stops and never push it back.
    engine::WheelHit hit;
    const float rolling = w->wheel.GetGroundHit(hit) ? rollingResistance * hit.force * w->wheel.radius : 0.0f;
    const float engineDrag = engineBrake ? engineBrakeTorque * ratio() * share * 0.5f : 0.0f;
    w->wheel.brakeTorque = brake * brakeTorque + rolling + engineDrag;
    if (w->wheel.IsGrounded()) {
      const float r = std::max(w->wheel.radius, 1e-3f);
      brakeForce_ += w->wheel.brakeTorque / r;
      standingBrakeForce_ += (brake * brakeTorque + rolling) / r;
    }
    w->wheel.steerAngle = i < 2 ? steer * maxSteerAngle * behavior.steerScale : 0.0f;
    if (i >= 2) {
      float& own = rearFriction_[static_cast<std::size_t>(i - 2)];
      if (own < 0) own = w->wheel.friction;
      w->wheel.friction = own * behavior.rearGrip;
    }
  }
}

}  // namespace platform
