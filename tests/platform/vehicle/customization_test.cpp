/*
 * Checks that customization setters reach the right parts of a car and tolerate missing ones. A
 * fixture builds a fresh car with four wheel colliders for each test, and a table of setters
 * drives both the axle checks and the missing-wheel checks. Separate tests follow a headlight
 * colour into the controller and its lights, and a camber angle into the wheel's world pose.
 */
#include "platform/vehicle/customization.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace platform {
namespace {

class CustomizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* go = world.CreateGameObject("Carro");
    car = go->AddComponent<CarController>();
    // The loop variable is a reference to the pointer, so each new collider lands in the array
    // itself.
    for (WheelCollider*& w : wheels) w = world.CreateGameObject("Roda", &go->transform())->AddComponent<WheelCollider>();
    car->frontLeftWheelCollider = wheels[0];
    car->frontRightWheelCollider = wheels[1];
    car->rearLeftWheelCollider = wheels[2];
    car->rearRightWheelCollider = wheels[3];
  }

  engine::World world;
  CarController* car = nullptr;
  std::array<WheelCollider*, 4> wheels{};  // FL, FR, RL, RR
};

// Pairs a setter with the member it should write, so one loop can check any of them through the
// member pointer.
struct WheelSetter {
  const char* what;
  std::function<void(CarController*, float)> set;
  float WheelCollider::*field;
  bool front;
};

const std::vector<WheelSetter>& WheelSetters() {
  static const std::vector<WheelSetter> setters = {
      {"front suspension", Customization::SetFrontSuspensionsDistances, &WheelCollider::suspensionDistance, true},
      {"rear suspension", Customization::SetRearSuspensionsDistances, &WheelCollider::suspensionDistance, false},
      {"front camber", Customization::SetFrontCambers, &WheelCollider::camber, true},
      {"rear camber", Customization::SetRearCambers, &WheelCollider::camber, false},
  };
  return setters;
}

TEST_F(CustomizationTest, EachWheelSetterChangesOnlyItsAxleAndItsField) {
  for (const WheelSetter& s : WheelSetters()) {
    SCOPED_TRACE(s.what);
    for (WheelCollider* w : wheels) {
      w->suspensionDistance = 0.2f;
      w->camber = 0.0f;
      w->radius = 0.34f;
    }
    // The value differs from both reset values, so a write to a wrong wheel shows. It must also
    // arrive unclamped, even as a negative suspension distance.
    s.set(car, -3.5f);
    const float before = s.field == &WheelCollider::camber ? 0.0f : 0.2f;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      // Indices 0 and 1 are the front axle. For a rear setter, i = 1 gives true == false, so that
      // wheel must keep its old value.
      const bool onAxle = (i < 2) == s.front;
      EXPECT_EQ(wheels[i]->*s.field, onAxle ? -3.5f : before);
      EXPECT_EQ(wheels[i]->radius, 0.34f);
      // The other field of the pair stays.
      if (s.field == &WheelCollider::camber) EXPECT_EQ(wheels[i]->suspensionDistance, 0.2f);
      else EXPECT_EQ(wheels[i]->camber, 0.0f);
    }
  }
}

TEST_F(CustomizationTest, NullCarAndMissingWheelsAreSkipped) {
  for (const WheelSetter& s : WheelSetters()) {
    SCOPED_TRACE(s.what);
    s.set(nullptr, 1.0f);
  }
  // One front wheel gone (destroyed), one rear wheel never set.
  world.DestroyImmediate(&wheels[0]->gameObject());
  // Only the car's reference is cleared; the collider lives on, so wheels[3] can still be read
  // below. wheels[0] is destroyed and must not be.
  car->rearRightWheelCollider = nullptr;
  for (const WheelSetter& s : WheelSetters()) s.set(car, 0.5f);
  EXPECT_EQ(wheels[1]->suspensionDistance, 0.5f);
  EXPECT_EQ(wheels[1]->camber, 0.5f);
  EXPECT_EQ(wheels[2]->suspensionDistance, 0.5f);
  // Nothing in this test set this wheel, so 0.2 is the distance a new collider starts with.
  EXPECT_EQ(wheels[3]->suspensionDistance, 0.2f);
}

TEST_F(CustomizationTest, HeadlightsColourReachesTheControllerAndEveryLight) {
  std::vector<engine::Light*> lights;
  for (int i = 0; i < 3; ++i) lights.push_back(world.CreateGameObject("Farol")->AddComponent<engine::Light>());
  car->headLights = {lights[0], nullptr, lights[1], lights[2]};
  // Destroyed after it was listed, so the setter meets a null entry and a dead one before the last
  // live light.
  world.DestroyImmediate(&lights[1]->gameObject());
  const engine::Color blue(0.2f, 0.4f, 1.0f, 1.0f);

  Customization::SetHeadlightsColor(car, blue);
  EXPECT_EQ(car->headlightsColor, blue);
  EXPECT_EQ(lights[0]->color, blue);
  EXPECT_EQ(lights[2]->color, blue);
  Customization::SetHeadlightsColor(nullptr, blue);
}

// The pose a rim is drawn at leans with the camber: negative leans the tops in, on both sides.
TEST(CamberPoseTest, TheWheelLeansItsTopInwardsOnEitherSide) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Carro");
  go->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // turned: the lean follows the car
  auto* car = go->AddComponent<CarController>();
  car->EnsureBody();
  WheelCollider* wheels[2];
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* w = world.CreateGameObject("Roda", &go->transform());
    w->transform().localPosition = {i == 0 ? -0.8f : 0.8f, -0.2f, 1.3f};
    wheels[i] = w->AddComponent<WheelCollider>();
  }
  car->frontLeftWheelCollider = wheels[0];
  car->frontRightWheelCollider = wheels[1];
  world.Step(0.02f);
  for (float camber : {0.0f, -5.0f, 4.0f}) {
    SCOPED_TRACE(camber);
    // No step follows, so the pose has to reflect the new camber at once.
    Customization::SetFrontCambers(car, camber);
    for (int i = 0; i < 2; ++i) {
      engine::Vector3 p;
      engine::Quaternion r;
      wheels[i]->GetWorldPose(p, r);
      // The wheel's top, in the car's frame: towards the middle is +x on the left, -x on the right.
      const engine::Vector3 topo = go->transform().InverseTransformDirection(r * engine::Vector3::Up());
      // Flipping the sign on the right gives both sides one expectation. At camber -5 the left top
      // has x = 0.087 and the right -0.087, so both read 0.087 inwards; at 4 both read about
      // -0.070, outwards.
      const float paraDentro = i == 0 ? topo.x : -topo.x;
      EXPECT_NEAR(paraDentro, std::sin(-camber * engine::Mathf::Deg2Rad), 1e-3f);
    }
  }
}

}  // namespace
}  // namespace platform
