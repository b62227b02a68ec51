#include "platform/vehicle/wheel_collider.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/platform/vehicle/test_car.hpp"

namespace platform {
namespace {

TEST(WheelColliderTest, SuspensionTravelIsTheShareOfTheTravelLeftBelowTheMount) {
  struct Case {
    const char* name;
    std::function<void(CarController&)> setup;
    float low, high;
  };
  // The test car's weight compresses each spring by 1200 kg x 9.81 / 4 / 35000 N/m = 8.4 cm of
  // its 20 cm: 0.58 of the travel is left.
  const std::vector<Case> cases = {
      {"standing", [](CarController&) {}, 0.53f, 0.63f},
      {"a heavier car", [](CarController& c) { c.gameObject().GetComponent<engine::Rigidbody>()->mass = 2000; }, 0.2f, 0.4f},
      {"in the air", [](CarController& c) { c.transform().SetPosition({0, 5, 0}); }, 1, 1},
      // 5000 kg presses each spring 35 cm, past its 20 cm of travel, onto the bump stop.
      {"overloaded", [](CarController& c) { c.gameObject().GetComponent<engine::Rigidbody>()->mass = 5000; }, -1, -0.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World w;
    CarController* c = MakeCar(w);
    c->canControl = false;
    for (int i = 0; i < 100; ++i) w.Step(kStep);
    k.setup(*c);
    for (int i = 0; i < (k.name[0] == 'i' ? 1 : 100); ++i) w.Step(kStep);
    const float travel = c->rearLeftWheelCollider->SuspensionTravel();
    EXPECT_GE(travel, k.low);
    EXPECT_LE(travel, k.high);
  }
}

}  // namespace
}  // namespace platform
