#include "engine/physics/wheel_physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

// Below this rolling speed (m/s) the brake force fades linearly, so a stopped wheel holds still
// instead of pushing back and forth across zero from one step to the next.
constexpr float kBrakeSlip = 0.5f;
// The sideways force grows linearly with the sideways sliding speed and saturates at the full
// grip once it reaches kSideSlip + kSideSlope x rolling speed (about a 6 degree slip angle at
// speed); the constant part keeps it from jittering when the car stands still.
constexpr float kSideSlip = 0.5f;
constexpr float kSideSlope = 0.1f;
// An airborne wheel loses this share of its spin per second (bearing and air drag).
constexpr float kAirSpinLoss = 0.5f;

float RadPerSecondToRpm(float w) { return w * 60.0f / (2.0f * Mathf::Pi); }

}  // namespace

WheelPhysics::~WheelPhysics() { Detach(); }

void WheelPhysics::Attach(Rigidbody& body, Transform& mount) {
  body_ = Ref<Rigidbody>(body);
  mount_ = Ref<Transform>(mount);
  attached_ = true;
  World::Current().GetSystem<PhysicsWorld>().AddPreStep(this, [this](float seconds) { Step(seconds); });
}

void WheelPhysics::Detach() {
  if (!attached_) return;
  attached_ = false;
  grounded_ = false;
  if (World* w = World::CurrentOrNull()) w->GetSystem<PhysicsWorld>().RemovePreStep(this);
}

bool WheelPhysics::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelPhysics::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform* mount = mount_.Get();
  const Rigidbody* body = body_.Get();
  if (!mount || !body) {
    position = Vector3();
    rotation = Quaternion::Identity();
    return;
  }
  const Quaternion frame = body->transform().Rotation();
  position = mount->Position() - (frame * Vector3::Up()) * (suspensionDistance - compression_);
  rotation = frame * Quaternion::AngleAxis(steerAngle, Vector3::Up()) * Quaternion::AngleAxis(spinDegrees_, Vector3::Right());
}

void WheelPhysics::Step(float seconds) {
  Rigidbody* body = body_.Get();
  Transform* mount = mount_.Get();
  grounded_ = false;
  hit_ = WheelHit();
  if (!body || !mount || !body->IsActiveAndEnabled() || !(seconds > 0)) return;
  const float r = std::max(radius, 1e-3f);
  const float travel = std::max(suspensionDistance, 0.0f);
  const float brake = std::max(brakeTorque, 0.0f) / r;
  const Quaternion frame = body->transform().Rotation();
  const Vector3 up = frame * Vector3::Up();
  const Vector3 top = mount->Position();
  const float reach = travel + r;

  RaycastHit ray;
  PhysicsWorld& physics = World::Current().GetSystem<PhysicsWorld>();
  float omega = 0;  // rad/s
  if (!physics.Raycast(top, -up, reach, ray, ~0, false, nullptr, body)) {
    compression_ = 0;
    omega = rpm_ * (2.0f * Mathf::Pi) / 60.0f;
    const float inertia = 0.5f * std::max(mass, 1.0f) * r * r;
    omega += motorTorque / inertia * seconds;
    // Braking stops the spin and never turns it the other way.
    const float brakeStep = brake * r / inertia * seconds;
    omega = std::fabs(omega) <= brakeStep ? 0.0f : omega - std::copysign(brakeStep, omega);
    omega *= std::max(0.0f, 1.0f - kAirSpinLoss * seconds);
  } else {
    grounded_ = true;
    // Past the full travel the spring goes on pushing, like a bump stop.
    compression_ = reach - ray.distance;
    const Vector3 n = ray.normal;
    const Vector3 v = body->GetPointVelocity(ray.point);
    const float compressionSpeed = -Vector3::Dot(body->GetPointVelocity(top), up);
    const float load = std::max(0.0f, spring * compression_ + damper * compressionSpeed);
    const Quaternion steer = frame * Quaternion::AngleAxis(steerAngle, Vector3::Up());
    const Vector3 fwd = Vector3::ProjectOnPlane(steer * Vector3::Forward(), n).Normalized();
    const Vector3 side = Vector3::ProjectOnPlane(steer * Vector3::Right(), n).Normalized();
    const float vLong = Vector3::Dot(v, fwd);
    const float vLat = Vector3::Dot(v, side);
    const float grip = std::max(friction, 0.0f) * load;

    float fLong = motorTorque / r - brake * Mathf::Clamp(vLong / kBrakeSlip, -1.0f, 1.0f);
    float fLat = -grip * Mathf::Clamp(vLat / (kSideSlip + kSideSlope * std::fabs(vLong)), -1.0f, 1.0f);
    const float asked = std::sqrt(fLong * fLong + fLat * fLat);
    hit_.forwardSlip = grip > 0 ? fLong / grip : (fLong != 0 ? std::copysign(1e3f, fLong) : 0.0f);
    if (asked > grip) {  // the grip is shared between the two directions
      const float k = asked > 0 ? grip / asked : 0.0f;
      fLong *= k;
      fLat *= k;
    }
    // A wheel wakes its body when it is driven, braked or steered anew; otherwise it presses on
    // it asleep or awake.
    if (motorTorque != lastMotorTorque_ || brakeTorque != lastBrakeTorque_ || steerAngle != lastSteerAngle_)
      body->WakeUp();
    body->AddForceAtPositionAsleep(n * load + fwd * fLong + side * fLat, ray.point);

    hit_.point = ray.point;
    hit_.normal = n;
    hit_.force = load;
    hit_.sidewaysSlip = vLat;
    hit_.collider = ray.collider;
    omega = vLong / r;
    // A tyre asked for more than its grip spins faster (or locks) by the excess.
    if (std::fabs(hit_.forwardSlip) > 1) {
      if (brake > 0 && std::fabs(motorTorque) < 1e-6f)
        omega = 0;
      else
        omega += std::copysign(std::fabs(hit_.forwardSlip) - 1.0f, hit_.forwardSlip) * 2.0f / r;
    }
  }
  lastMotorTorque_ = motorTorque;
  lastBrakeTorque_ = brakeTorque;
  lastSteerAngle_ = steerAngle;
  rpm_ = RadPerSecondToRpm(omega);
  spinDegrees_ = std::fmod(spinDegrees_ + omega * seconds * Mathf::Rad2Deg, 360.0f);
}

}  // namespace engine
