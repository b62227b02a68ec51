#include "platform/vehicle/car_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/platform/vehicle/test_car.hpp"

namespace platform {
namespace {

// A flat static road and a small car on it: a box body and four wheels hanging from it.
class CarDrivingTest : public ::testing::Test {
 protected:
  void SetUp() override { car = MakeCar(world); }

  void Run(float seconds, float vertical, float horizontal = 0) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
      engine::Input::SetAxis("Vertical", vertical);
      engine::Input::SetAxis("Horizontal", horizontal);
      world.Step(kStep);
    }
  }
  // Full throttle until the speed is reached; the time it took, or a negative number.
  float TimeTo(float kmh, float limit) {
    for (float t = 0; t < limit; t += kStep) {
      if (car->speed >= kmh) return t;
      Run(kStep, 1);
    }
    return -1;
  }
  engine::Transform& Body() { return car->transform(); }

  engine::World world;
  CarController* car = nullptr;
};

TEST_F(CarDrivingTest, SettlesOnItsWheels) {
  Run(3, 0);
  const float y = Body().Position().y;
  // Wheel tops ride about 0.45 m up with the car's weight on the springs; the box never touches.
  EXPECT_GT(y, 0.55f);
  EXPECT_LT(y, 0.8f);
  EXPECT_LT(car->speed, 0.1f);
  for (const auto* w : {&car->frontLeftWheelCollider, &car->rearRightWheelCollider}) {
    ASSERT_TRUE(w->Get()->wheel.IsGrounded());
    engine::WheelHit hit;
    ASSERT_TRUE(w->Get()->wheel.GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 300);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  }
  // Upright.
  EXPECT_GT(Body().Up().y, 0.999f);
}

TEST_F(CarDrivingTest, ReachesHundredInFiveToFifteenSecondsForEachDriveType) {
  for (CarController::WheelType type : {CarController::WheelType::FWD, CarController::WheelType::RWD,
                                        CarController::WheelType::AWD, CarController::WheelType::BIASED}) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::World w;
    CarController* c = MakeCar(w);
    c->wheelTypeChoise = type;
    for (int i = 0; i < 50; ++i) w.Step(kStep);  // settle
    float t = -1;
    for (float s = 0; s < 20; s += kStep) {
      if (c->speed >= 100) {
        t = s;
        break;
      }
      engine::Input::SetAxis("Vertical", 1);
      w.Step(kStep);
    }
    EXPECT_GE(t, 5.0f);
    EXPECT_LE(t, 15.0f);
    EXPECT_GT(c->engineRPM, 1000);
    EXPECT_LE(c->engineRPM, c->maxEngineRPM);
    EXPECT_GT(c->currentGear, 0);
    EXPECT_EQ(c->direction, 1);
    EXPECT_LT(c->fuelTank, 60);
    // Straight and upright the whole way.
    EXPECT_GT(c->transform().Up().y, 0.99f);
    EXPECT_NEAR(c->transform().Position().x, 0, 1.5f);  // metres of drift over the run
    EXPECT_GT(c->transform().Position().y, 0.5f);
  }
}

TEST_F(CarDrivingTest, BrakesFromFiftyToAStopAndThenReverses) {
  Run(1, 0);
  ASSERT_GT(TimeTo(50, 10), 0);
  float t = 0;
  while (car->speed > 0.5f && t < 5) {
    Run(kStep, -1);
    t += kStep;
  }
  EXPECT_LT(t, 4.0f);
  EXPECT_GT(t, 0.8f);  // no harder than the tyres can grip
  // Held back once stopped, the car reverses.
  Run(2, -1);
  EXPECT_EQ(car->direction, -1);
  EXPECT_LT(engine::Vector3::Dot(car->gameObject().GetComponent<engine::Rigidbody>()->Velocity(), Body().Forward()), -1.0f);
  EXPECT_GE(car->speed, 0);
}

TEST_F(CarDrivingTest, SteeringTurnsTheHeading) {
  Run(1, 0);
  ASSERT_GT(TimeTo(30, 10), 0);
  Run(2, 0.3f, 1);
  const engine::Vector3 f = Body().Forward();
  // Right is +x; a right turn swings the nose that way, and the car stays on its wheels.
  EXPECT_GT(f.x, 0.3f);
  EXPECT_GT(Body().Up().y, 0.95f);
  EXPECT_FLOAT_EQ(car->frontLeftWheelCollider.Get()->wheel.steerAngle, car->maxSteerAngle);
  EXPECT_FLOAT_EQ(car->rearLeftWheelCollider.Get()->wheel.steerAngle, 0);
}

TEST_F(CarDrivingTest, NoDriveWithoutInputControlEngineOrFuel) {
  struct Case {
    const char* name;
    float vertical;
    std::function<void(CarController&)> setup;
  };
  const std::vector<Case> cases = {
      {"no input", 0, [](CarController&) {}},
      {"no control", 1, [](CarController& c) { c.canControl = false; }},
      {"engine off", 1, [](CarController& c) { c.KillEngine(); }},
      {"empty tank", 1, [](CarController& c) { c.fuelTank = 0; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = MakeCar(w);
    k.setup(*c);
    for (int i = 0; i < 150; ++i) {
      engine::Input::SetAxis("Vertical", k.vertical);
      w.Step(kStep);
    }
    EXPECT_LT(c->speed, 0.5f);
    EXPECT_NEAR(c->transform().Position().z, 0, 0.05f);
    EXPECT_GE(c->fuelTank, 0);
    EXPECT_FLOAT_EQ(c->frontLeftWheelCollider.Get()->wheel.motorTorque, 0);
  }
}

TEST_F(CarDrivingTest, FuelRunsDryAndStopsTheDrive) {
  car->fuelTank = 0.05f;  // five seconds at full throttle
  Run(8, 1);
  EXPECT_FLOAT_EQ(car->fuelTank, 0);
  EXPECT_FLOAT_EQ(car->rearLeftWheelCollider.Get()->wheel.motorTorque, 0);
  car->StartEngine();  // an empty engine does not start again
  car->KillEngine();
  car->StartEngine();
  EXPECT_FALSE(car->engineRunning);
}

std::vector<std::uint64_t> PoseHashes() {
  engine::World w;
  CarController* c = MakeCar(w);
  std::vector<std::uint64_t> out;
  for (int i = 0; i < 500; ++i) {
    const float t = static_cast<float>(i) * kStep;
    engine::Input::SetAxis("Vertical", t < 5 ? 1.0f : (t < 7 ? -1.0f : 0.5f));
    engine::Input::SetAxis("Horizontal", std::sin(t));
    w.Step(kStep);
    const engine::Vector3 p = c->transform().Position();
    const engine::Quaternion q = c->transform().Rotation();
    const float f[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    std::uint64_t h = 1469598103934665603ull;
    for (float x : f) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &x, sizeof bits);
      h = (h ^ bits) * 1099511628211ull;
    }
    out.push_back(h);
  }
  return out;
}

TEST(CarDrivingDeterminismTest, TheSameInputGivesTheSamePoseAtEveryStep) {
  const std::vector<std::uint64_t> a = PoseHashes();
  const std::vector<std::uint64_t> b = PoseHashes();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "step " << i;
}

}  // namespace
}  // namespace platform
