#include "platform/vehicle/car_controller.hpp"

#include <gtest/gtest.h>

#include "engine/render/light.hpp"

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
#include "tests/engine/physics/pinned_hash.hpp"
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

// A fresh car settled on its wheels, then driven at full throttle up to `kmh`.
CarController* CarAt(engine::World& w, float kmh, CarController::WheelType type = CarController::WheelType::RWD) {
  CarController* c = MakeCar(w);
  c->wheelTypeChoise = type;
  for (int i = 0; i < 50; ++i) w.Step(kStep);
  while (c->speed < kmh) {
    engine::Input::SetAxis("Vertical", 1);
    w.Step(kStep);
  }
  return c;
}

// Seconds from the first step at `vertical` until the car reads exactly 0, or a negative number.
float TimeToRest(engine::World& w, CarController& c, float vertical, float limit) {
  for (float t = 0; t < limit; t += kStep) {
    if (c.speed == 0) return t;
    engine::Input::SetAxis("Vertical", vertical);
    w.Step(kStep);
  }
  return -1;
}

float ForwardSpeed(const CarController& c) {
  return engine::Vector3::Dot(c.gameObject().GetComponent<engine::Rigidbody>()->Velocity(), c.transform().Forward());
}

TEST_F(CarDrivingTest, CoastsFromFiftyToRestInTenToThirtySecondsForEachDriveType) {
  for (CarController::WheelType type : {CarController::WheelType::FWD, CarController::WheelType::RWD,
                                        CarController::WheelType::AWD, CarController::WheelType::BIASED}) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::World w;
    CarController* c = CarAt(w, 50, type);
    const float t = TimeToRest(w, *c, 0, 60);
    EXPECT_GE(t, 10.0f);
    EXPECT_LE(t, 30.0f);
    // At rest it stays there, reading 0, with nothing held.
    const engine::Vector3 stop = c->transform().Position();
    for (int i = 0; i < 150; ++i) {
      engine::Input::SetAxis("Vertical", 0);
      w.Step(kStep);
      ASSERT_EQ(c->speed, 0.0f) << "step " << i;
    }
    EXPECT_LT((c->transform().Position() - stop).Magnitude(), 0.01f);
    EXPECT_EQ(c->direction, 1);
  }
}

TEST_F(CarDrivingTest, TheEngineBrakesOnlyWithTheThrottleOff) {
  Run(1, 0);
  ASSERT_GT(TimeTo(50, 10), 0);
  const float engineOn = car->speed;
  Run(2, 0);
  const float lostWithEngine = engineOn - car->speed;

  engine::World w;
  CarController* off = CarAt(w, 50);
  off->KillEngine();
  const float engineOff = off->speed;
  for (int i = 0; i < 100; ++i) w.Step(kStep);
  const float lostWithout = engineOff - off->speed;
  // Rolling resistance and air alone slow it too, but far less than in gear.
  EXPECT_GT(lostWithout, 0.5f);
  EXPECT_GT(lostWithEngine, 2 * lostWithout);
}

TEST_F(CarDrivingTest, AHeldBrakeStopsTheCarAndHoldsItThere) {
  struct Case {
    const char* name;
    float pedal;
  };
  for (const Case& k : std::vector<Case>{{"full brake", -1.0f}, {"light brake", -0.2f}}) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = CarAt(w, 50);
    c->reverseDelay = 10;  // long enough to watch the hold
    const float z = c->transform().Position().z;
    const float t = TimeToRest(w, *c, k.pedal, 20);
    ASSERT_GT(t, 0);
    EXPECT_GT(t, 0.8f);  // no harder than the tyres can grip
    EXPECT_LT(t, k.pedal < -0.5f ? 4.0f : 10.0f);
    EXPECT_GT(c->transform().Position().z - z, 5.0f);
    const engine::Vector3 stop = c->transform().Position();
    for (int i = 0; i < 250; ++i) {
      engine::Input::SetAxis("Vertical", k.pedal);
      w.Step(kStep);
      ASSERT_EQ(c->speed, 0.0f) << "step " << i;
      ASSERT_EQ(c->direction, 1) << "step " << i;
    }
    EXPECT_LT((c->transform().Position() - stop).Magnitude(), 0.02f);
  }
}

// The pedal against the gear: when the other gear engages, counted in steps after the car first
// read 0 under it.
TEST_F(CarDrivingTest, ReverseEngagesAfterHalfASecondStillOrAtAFreshPress) {
  struct Case {
    const char* name;
    float from;              // km/h along the gear before the pedal goes against it
    int releasedSteps;       // steps with the pedal let go once the car is still; -1 holds it through
    int engagesAfterSteps;   // steps after the car reads 0 (or after the fresh press)
  };
  const std::vector<Case> cases = {
      {"held through the stop", 30, -1, 25},
      {"let go and pressed again", 30, 10, 0},
      {"pressed while parked", 0, 50, 0},
      {"let go at once and pressed again", 30, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = CarAt(w, k.from);
    if (k.from > 0) {
      ASSERT_GT(TimeToRest(w, *c, -1, 10), 0);
      ASSERT_EQ(c->direction, 1) << "not in reverse the moment it stops";
    }
    if (k.releasedSteps >= 0) {
      for (int i = 0; i < k.releasedSteps; ++i) {
        engine::Input::SetAxis("Vertical", 0);
        w.Step(kStep);
        ASSERT_EQ(c->speed, 0.0f);
      }
    }
    int steps = 0;
    while (c->direction == 1 && steps < 100) {
      engine::Input::SetAxis("Vertical", -1);
      w.Step(kStep);
      if (c->direction == 1) ++steps;
    }
    // Half a second is 25 steps; the car counts as still from about the step it first reads 0.
    EXPECT_GE(steps, k.engagesAfterSteps - 1);
    EXPECT_LE(steps, k.engagesAfterSteps + 1);
    // Then it backs away under the same pedal.
    for (int i = 0; i < 50; ++i) {
      engine::Input::SetAxis("Vertical", -1);
      w.Step(kStep);
    }
    EXPECT_EQ(c->direction, -1);
    EXPECT_LT(ForwardSpeed(*c), -1.0f);
    EXPECT_GT(c->speed, 3.6f);
  }
}

TEST_F(CarDrivingTest, ReverseTopsOutAtItsSpeedAndCoastsToRest) {
  Run(1, 0);
  Run(10, -1);
  ASSERT_EQ(car->direction, -1);
  EXPECT_GT(car->speed, car->maxReverseSpeed - 3);
  EXPECT_LT(car->speed, car->maxReverseSpeed + 1);
  // Let go, engine braking in reverse brings it to rest, still in reverse.
  const float t = TimeToRest(world, *car, 0, 30);
  EXPECT_GT(t, 2.0f);
  EXPECT_LT(t, 15.0f);
  EXPECT_EQ(car->direction, -1);
}

TEST_F(CarDrivingTest, ForwardWhileReversingBrakesThenDrivesOn) {
  Run(1, 0);
  Run(1, -1);  // parked: at once into reverse
  ASSERT_EQ(car->direction, -1);
  Run(2, -1);
  ASSERT_LT(ForwardSpeed(*car), -3.0f);
  const float t = TimeToRest(world, *car, 1, 5);
  ASSERT_GT(t, 0);
  EXPECT_EQ(car->direction, -1);
  Run(0.3f, 1);
  EXPECT_EQ(car->direction, -1) << "held still first";
  EXPECT_EQ(car->speed, 0.0f);
  Run(0.5f, 1);
  EXPECT_EQ(car->direction, 1);
  EXPECT_GT(ForwardSpeed(*car), 0.5f);
}

// On a slope the car stands where it stopped, on its brake, or parked with nobody at the wheel;
// it reads 0 all the while.
TEST(CarRestTest, StandsStillReadingZeroOnFlatGroundAndSlopes) {
  struct Case {
    const char* name;
    float slope;       // degrees, nose up
    float pedal;       // held
    bool driverSeated;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"flat, let go", 0, 0, true, true},
      {"flat, parked", 0, 0, false, true},
      {"gentle slope, let go", 0.5f, 0, true, true},
      {"uphill, brake held", 8, -1, true, true},
      {"uphill, parked", 8, 0, false, true},
      {"downhill, brake held", -8, -1, true, true},
      {"downhill, parked", -15, 0, false, true},
      {"steeper than rolling resistance holds, let go", 10, 0, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = MakeCar(w, k.slope);
    c->canControl = k.driverSeated;
    c->reverseDelay = 100;  // the held pedal stays a brake
    for (int i = 0; i < 100; ++i) {
      engine::Input::SetAxis("Vertical", k.pedal);
      w.Step(kStep);
    }
    const engine::Vector3 start = c->transform().Position();
    bool alwaysZero = true;
    for (int i = 0; i < 250; ++i) {
      engine::Input::SetAxis("Vertical", k.pedal);
      w.Step(kStep);
      alwaysZero = alwaysZero && c->speed == 0.0f;
    }
    const float moved = (c->transform().Position() - start).Magnitude();
    if (k.holds) {
      EXPECT_TRUE(alwaysZero);
      EXPECT_LT(moved, 0.005f);
    } else {
      EXPECT_GT(moved, 1.0f);
      EXPECT_GT(c->speed, 1.0f);
    }
    EXPECT_GT(c->transform().Up().y, 0.95f);
  }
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

TEST(CarAntiRollTest, StifferBarsLeanTheCarLessInATurn) {
  struct Case {
    const char* name;
    float front, rear;
  };
  float lastLean = 1;
  for (const Case& k : std::vector<Case>{{"no bars", 0, 0}, {"a rear bar", 0, 20000}, {"both bars", 20000, 20000}}) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = MakeCar(w);
    c->antiRollFrontHorizontal = k.front;
    c->antiRollRearHorizontal = k.rear;
    float lean = 0;
    for (int i = 0; i < 400; ++i) {
      engine::Input::SetAxis("Vertical", c->speed < 40 ? 1.0f : 0.0f);
      engine::Input::SetAxis("Horizontal", i < 150 ? 0.0f : 0.4f);
      w.Step(kStep);
      // Turning right the body leans out to the left: its right side rises.
      if (i >= 300) lean += c->transform().Right().y / 100;
    }
    EXPECT_GT(lean, 0);
    EXPECT_LT(lean, lastLean * 0.9f);
    lastLean = lean;
  }
}

TEST(CarThrottleTest, ReportsTheThrottleTheWheelsWereGiven) {
  struct Case {
    const char* name;
    float vertical;
    std::function<void(CarController&)> setup;
    float throttle;
  };
  const std::vector<Case> cases = {
      {"full stick", 1, [](CarController&) {}, 1},
      {"half stick", 0.5f, [](CarController&) {}, 0.5f},
      {"braking against the gear", -1, [](CarController& c) { c.gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5}); }, 0},
      {"nobody at the wheel", 1, [](CarController& c) { c.canControl = false; }, 0},
      {"engine off", 1, [](CarController& c) { c.KillEngine(); }, 0},
      {"empty tank", 1, [](CarController& c) { c.fuelTank = 0; }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = MakeCar(w);
    for (int i = 0; i < 25; ++i) w.Step(kStep);  // settle
    k.setup(*c);
    engine::Input::SetAxis("Vertical", k.vertical);
    w.Step(kStep);
    EXPECT_FLOAT_EQ(c->throttleInput, k.throttle);
  }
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

// The garage stops the engine; the player drives out again.
TEST_F(CarDrivingTest, AStoppedEngineStartsAtTheGasAndBrakesWithoutIt) {
  car->autoStartEngine = true;
  Run(1, 1);
  const float speed = car->speed;
  ASSERT_GT(speed, 10);
  car->KillEngine();
  // The pedal against the gear brakes, and starts nothing.
  Run(0.5f, -1);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_LT(car->speed, speed - 5);
  Run(3, -1);
  EXPECT_LT(car->speed, 0.5f);
  EXPECT_EQ(car->direction, 1) << "no reverse with the engine off";
  // Along the gear it starts the engine, which drives from the next step.
  Run(1, 1);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_GT(car->speed, 5);
}

TEST_F(CarDrivingTest, WithoutAutoStartTheEngineStaysOffButTheBrakeStillWorks) {
  Run(1, 1);
  car->KillEngine();
  Run(2, 1);
  EXPECT_FALSE(car->engineRunning);
  const float coasting = car->speed;
  Run(2, -1);
  EXPECT_LT(car->speed, 0.5f);
  EXPECT_GT(coasting, 1);
}

TEST_F(CarDrivingTest, TheHeadLightsShineExactlyWhileTheLowBeamsAreOn) {
  std::vector<engine::Light*> lights;
  for (int i = 0; i < 2; ++i) {
    lights.push_back(world.CreateGameObject("Farol", &car->transform())->AddComponent<engine::Light>());
    car->headLights.emplace_back(lights.back());
  }
  car->headLights.emplace_back(nullptr);  // a light that is gone is skipped
  for (bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    car->lowBeamHeadLightsOn = on;
    Run(kStep, 0);
    for (engine::Light* l : lights) EXPECT_EQ(l->Enabled(), on);
  }
}

TEST(CarDrivingDeterminismTest, TheSameInputGivesTheSamePoseAtEveryStep) {
  const std::vector<std::uint64_t> a = PoseHashes();
  const std::vector<std::uint64_t> b = PoseHashes();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "step " << i;
}

// The same drive across builds: the car's pose at every step, folded into one hash.
constexpr std::uint64_t kScriptedDrivePin = 0xe525d135072d81cbull;
constexpr const char* kScriptedDrivePinnedWith = "GCC 12.2, Bullet 3.24";

TEST(CarDrivingDeterminismTest, TheScriptedDriveGivesThePinnedPoses) {
  EXPECT_TRUE(engine::test::MatchesPin(engine::test::FoldHashes(PoseHashes()), kScriptedDrivePin, "kScriptedDrivePin",
                                       __FILE__, kScriptedDrivePinnedWith));
}

}  // namespace
}  // namespace platform
