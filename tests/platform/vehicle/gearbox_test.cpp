// The manual gearbox, the driving behaviours and the accelerator types, each against what a
// driver would notice: the car pulls away or not, the revs, the turn, the pace.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/platform/vehicle/test_car.hpp"

namespace platform {
namespace {

void Drive(engine::World& w, float seconds, float vertical, float horizontal = 0) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
    engine::Input::SetAxis("Vertical", vertical);
    engine::Input::SetAxis("Horizontal", horizontal);
    w.Step(kStep);
  }
}

class ManualGearbox : public ::testing::Test {
 protected:
  ManualGearbox() : car(MakeCar(w)) {
    VehicleSettings::Current().useAutomaticGear = false;
    Drive(w, 1, 0);  // settle
  }
  engine::World w;
  CarController* car;
};

// Out of gear the throttle revs the engine and the car stays where it is.
TEST_F(ManualGearbox, InNeutralTheEngineRevsAndTheCarDoesNotPullAway) {
  car->GearShiftDown();
  ASSERT_TRUE(car->neutralGear);
  Drive(w, 3, 1);
  EXPECT_LT(car->speed, 0.5f);
  EXPECT_GT(car->engineRPM, 0.8f * car->maxEngineRPM);
  Drive(w, 2, 0);
  EXPECT_LT(car->engineRPM, car->minEngineRPM + 100) << "the revs fall back to idle off the throttle";
  car->GearShiftDown();
  EXPECT_TRUE(car->neutralGear) << "nothing below neutral";
}

// It keeps the gear it is given: first holds at the limiter, where the automatic would have
// shifted, and the revs in second at the same speed drop by the ratio of the two gears.
TEST_F(ManualGearbox, TheGearStaysAsChosenAndTheRevsFollowIt) {
  Drive(w, 6, 1);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_NEAR(car->engineRPM, car->maxEngineRPM, 150);
  const float rpmFirst = car->engineRPM;
  car->GearShiftUp();
  ASSERT_EQ(car->currentGear, 1);
  Drive(w, kStep, 0);
  const float expected = rpmFirst * car->gearRatios[1] / car->gearRatios[0];
  EXPECT_NEAR(car->engineRPM, expected, 0.05f * expected);
  for (int i = 0; i < 10; ++i) car->GearShiftUp();
  EXPECT_EQ(car->currentGear, static_cast<int>(car->gearRatios.size()) - 1) << "no gear above the top one";
}

// A drive through the gears by hand reaches 80 km/h, and braking stops the car.
TEST_F(ManualGearbox, ShiftingByHandReachesEightyAndStops) {
  car->GearShiftDown();
  car->GearShiftUp();  // from neutral into first
  ASSERT_FALSE(car->neutralGear);
  float t = 0;
  for (; t < 30 && car->speed < 80; t += kStep) {
    if (car->engineRPM > 6000 && car->currentGear + 1 < static_cast<int>(car->gearRatios.size())) car->GearShiftUp();
    Drive(w, kStep, 1);
  }
  EXPECT_GE(car->speed, 80);
  EXPECT_GE(car->currentGear, 1);
  // Off the brake once nearly stopped: held on, it would back the car away in reverse.
  for (float b = 0; b < 10 && car->speed > 1; b += kStep) Drive(w, kStep, -1);
  Drive(w, 2, 0);
  EXPECT_EQ(car->speed, 0.0f);
}

// With the automatic gearbox the buttons change nothing.
TEST(AutomaticGearbox, IgnoresTheGearButtons) {
  engine::World w;
  CarController* car = MakeCar(w);
  ASSERT_TRUE(VehicleSettings::Current().useAutomaticGear);
  car->GearShiftDown();
  EXPECT_FALSE(car->neutralGear);
  car->GearShiftUp();
  EXPECT_EQ(car->currentGear, 0);
  Drive(w, 8, 1);
  EXPECT_GT(car->currentGear, 0) << "it shifts by itself";
}

// The drift behaviour lets the tail out: the same full lock at speed turns the front wheels further,
// and with the rear tyres' grip cut the car swings round sharper than the simulator's.
TEST(DrivingBehaviour, DriftTurnsFurtherAndSlidesTheTail) {
  struct Turn {
    float steer;
    float heading;  // degrees turned in half a second of full lock at speed
  };
  auto turn = [](int behaviour) {
    engine::World w;
    CarController* car = MakeCar(w);
    VehicleSettings::Current().behaviorSelectedIndex = behaviour;
    Drive(w, 6, 1);
    const float before = car->transform().EulerAngles().y;
    Drive(w, 0.5f, 1, 1);
    return Turn{car->frontLeftWheelCollider->wheel.steerAngle,
                std::remainder(car->transform().EulerAngles().y - before, 360.0f)};
  };
  const Turn simulator = turn(0);
  const Turn drift = turn(2);
  EXPECT_FLOAT_EQ(simulator.steer, 35.0f);
  EXPECT_FLOAT_EQ(drift.steer, 35.0f * 1.3f);
  EXPECT_GT(simulator.heading, 5.0f);
  EXPECT_GT(drift.heading, 1.2f * simulator.heading);
  // An index the package does not have drives as the simulator.
  const Turn unknown = turn(7);
  EXPECT_FLOAT_EQ(unknown.steer, simulator.steer);
  EXPECT_FLOAT_EQ(unknown.heading, simulator.heading);
}

// The gradual gas at half travel pulls away more gently than the plain button, which is full gas.
TEST(AcceleratorType, HalfTheSliderIsSlowerThanTheButton) {
  auto speedAfter = [](float gas) {
    engine::World w;
    CarController* car = MakeCar(w);
    Drive(w, 1, 0);
    TouchDriveInput::Current().gas = gas;
    Drive(w, 4, 0);
    return car->speed;
  };
  const float button = speedAfter(1.0f);
  const float half = speedAfter(0.5f);
  EXPECT_GT(half, 5.0f);
  EXPECT_LT(half, 0.75f * button);
}

}  // namespace
}  // namespace platform
