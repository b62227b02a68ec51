#pragma once
// A small two-wheeled trailer for MakeCar's car, built from the engine and platform pieces a
// trailer is made of: a box body on two wheel colliders, a drawbar whose tip is the trailer's
// origin, a configurable joint at that tip, and the attach points at the car's hitch and at the
// tongue. `TowedTrailer` is what the game puts on a trailer's root, cut down to its physics:
// it hitches on "AttachTrailer" at the given car's hitch, runs the anti-roll bar and the wheel
// torque while towed, and turns kinematic when it rests unhitched.

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/trailer_attach_point.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace platform {

// On the car's object: where its hitch is, in the car's space.
inline const engine::Vector3 kHitch{0, -0.1f, -2.3f};

inline TrailerAttachPoint* AddHitch(CarController& car) {
  engine::GameObject* hitch = engine::GameObject::Create("Engate");
  hitch->transform().SetParent(&car.transform(), false);
  hitch->transform().localPosition = kHitch;
  auto* trigger = hitch->AddComponent<engine::SphereCollider>();
  trigger->isTrigger = true;
  trigger->radius = 0.2f;
  return hitch->AddComponent<TrailerAttachPoint>();
}

class TowedTrailer final : public engine::Component {
 public:
  using Motion = engine::ConfigurableJointMotion;
  // The joint's motions while hitched: it swings behind the car, pitches over bumps and rolls a
  // little, and never leaves the hitch.
  std::array<Motion, 6> hitched{Motion::Locked, Motion::Locked, Motion::Locked,
                                Motion::Limited, Motion::Limited, Motion::Limited};
  engine::Ref<CarController> car;
  std::vector<engine::Ref<CarController>> offers;  // every "AttachTrailer" received
  float antiRoll = 20000;
  bool resting = false;

  engine::Rigidbody* Body() const { return body_.Get(); }
  engine::ConfigurableJoint* Joint() const { return joint_.Get(); }
  bool Attached() const { return joint_->ConnectedBody() != nullptr; }

  // Its parts, found once, as the game's trailer finds them at its start.
  void Awake() override {
    body_ = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
    joint_ = engine::Ref<engine::ConfigurableJoint>(gameObject().GetComponent<engine::ConfigurableJoint>());
    for (WheelCollider* w : gameObject().GetComponentsInChildren<WheelCollider>())
      (w->transform().localPosition.x < 0 ? left_ : right_).emplace_back(w);
  }

  bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
    if (name != "AttachTrailer") return false;
    auto* const* object = std::get_if<engine::Object*>(&arg);
    auto* towing = object ? dynamic_cast<CarController*>(*object) : nullptr;
    offers.emplace_back(towing);
    if (towing) Attach(*towing);
    return true;
  }

  // Snaps the tongue onto the hitch of the car given, whichever car is driven.
  void Attach(CarController& towing) {
    TrailerAttachPoint* hitch = TrailerAttachPoint::HitchOf(towing);
    if (!hitch) return;
    transform().SetPositionAndRotation(hitch->transform().Position(), hitch->transform().Rotation());
    car = engine::Ref<CarController>(towing);
    antiRoll = towing.antiRollRearHorizontal;
    engine::ConfigurableJoint& j = *joint_.Get();
    body_->isKinematic = false;
    j.SetConnectedBody(towing.gameObject().GetComponent<engine::Rigidbody>());
    Motion* axes[] = {&j.xMotion, &j.yMotion, &j.zMotion, &j.angularXMotion, &j.angularYMotion, &j.angularZMotion};
    for (int i = 0; i < 6; ++i) *axes[i] = hitched[static_cast<std::size_t>(i)];
  }

  void Detach() {
    car.Reset();
    joint_->SetConnectedBody(nullptr);
  }

  void FixedUpdate() override {
    CarController* towing = car.Get();
    if (!towing) return;
    // Twice a step, as the game's bar does.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < left_.size() && i < right_.size(); ++i)
        ApplyAntiRoll(*body_.Get(), *left_[i].Get(), *right_[i].Get(), antiRoll);
    const float torque = towing->throttleInput * (Attached() ? 1.0f : 0.0f);
    for (const auto* side : {&left_, &right_})
      for (const engine::Ref<WheelCollider>& w : *side) w->wheel.motorTorque = torque;
  }

  void Update() override {
    engine::Rigidbody* body = body_.Get();
    resting = body->Velocity().Magnitude() < 0.01f && body->AngularVelocity().Magnitude() < 0.01f;
    if (resting && !Attached()) body->isKinematic = true;
    if (Attached()) body->isKinematic = false;
  }

 private:
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::ConfigurableJoint> joint_;
  std::vector<engine::Ref<WheelCollider>> left_, right_;
};

// The trailer with its tongue at `tongue`, facing `heading` (the car's way when hitched).
inline TowedTrailer* MakeTrailer(const engine::Vector3& tongue, const engine::Quaternion& heading) {
  engine::GameObject* root = engine::GameObject::Create("Carretinha");
  root->transform().SetPositionAndRotation(tongue, heading);
  // The load box, then the drawbar out to the tip.
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->size = {1.4f, 0.5f, 2.0f};
  box->center = {0, 0.1f, -2.2f};
  engine::GameObject* drawbar = engine::GameObject::Create("Cambao");
  drawbar->transform().SetParent(&root->transform(), false);
  auto* bar = drawbar->AddComponent<engine::BoxCollider>();
  // It starts a little behind the tip, clear of the car's hitch trigger: a trigger that touches
  // a body pays for that pair at every step.
  bar->size = {0.15f, 0.1f, 1.0f};
  bar->center = {0, 0, -0.8f};
  // The stand it rests on unhitched.
  engine::GameObject* stand = engine::GameObject::Create("Pe");
  stand->transform().SetParent(&root->transform(), false);
  stand->transform().localPosition = {0, -0.1f, -0.4f};
  stand->AddComponent<engine::SphereCollider>()->radius = 0.06f;
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject* wheel = engine::GameObject::Create(side < 0 ? "RodaL" : "RodaR");
    wheel->transform().SetParent(&root->transform(), false);
    // The axle just behind the load's centre, so the drawbar bears a little of the weight.
    wheel->transform().localPosition = {0.85f * side, -0.17f, -2.4f};
    auto* w = wheel->AddComponent<WheelCollider>();
    w->radius = 0.3f;
    w->suspensionDistance = 0.15f;
    w->wheel.spring = 20000;
    w->wheel.damper = 2500;
    // Rolling resistance: a trailer let go rolls to a stop.
    w->wheel.brakeTorque = 15;
  }
  // Tall enough to meet the car's hitch with the drawbar down on the road, thin enough to stay
  // clear of the car's body.
  engine::GameObject* tip = engine::GameObject::Create("Lanca");
  tip->transform().SetParent(&root->transform(), false);
  auto* trigger = tip->AddComponent<engine::CapsuleCollider>();
  trigger->isTrigger = true;
  trigger->radius = 0.15f;
  trigger->height = 1.1f;
  trigger->center = {0, 0.25f, 0};
  tip->AddComponent<TrailerAttachPoint>();

  auto* body = root->AddComponent<engine::Rigidbody>();
  body->mass = 300;
  body->centerOfMass = {0, -0.1f, -2.2f};
  body->angularDrag = 0.5f;
  auto* joint = root->AddComponent<engine::ConfigurableJoint>();
  joint->linearLimit = 0;
  joint->lowAngularXLimit = -25;
  joint->highAngularXLimit = 25;
  joint->angularYLimit = 80;
  joint->angularZLimit = 15;
  return root->AddComponent<TowedTrailer>();
}

}  // namespace platform
