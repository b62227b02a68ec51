/*
 * Checks that a body resting on wheels falls asleep and that a changed wheel command disturbs it
 * again. Each case builds its own world and cart, steps until the body sleeps, gives one wheel a
 * command, then steps on to see whether the body woke or moved. Cart sets up the road, the body
 * and its mass before attaching the wheels to that body.
 */
#include "engine/physics/wheel_physics.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// A box on four wheels on a flat road, nothing driving it.
struct Cart {
  explicit Cart(World& world) {
    GameObject* road = world.CreateGameObject("Road");
    auto* ground = road->AddComponent<BoxCollider>();
    ground->size = {100, 1, 100};
    ground->center = {0, -0.5f, 0};
    GameObject* go = world.CreateGameObject("Cart");
    go->transform().SetPosition({0, 0.6f, 0});
    go->AddComponent<BoxCollider>()->size = {1.4f, 0.4f, 2.4f};
    body = go->AddComponent<Rigidbody>();
    body->mass = 400;
    // Offsets from the cart's origin, which is at y = 0.6, so the mounts start at 0.6 - 0.2 = 0.4.
    const Vector3 at[] = {{-0.7f, -0.2f, 1}, {0.7f, -0.2f, 1}, {-0.7f, -0.2f, -1}, {0.7f, -0.2f, -1}};
    for (int i = 0; i < 4; ++i) {
      GameObject* mount = world.CreateGameObject("Mount");
      mount->transform().SetParent(&go->transform(), false);
      mount->transform().localPosition = at[i];
      wheels[static_cast<std::size_t>(i)] = std::make_unique<WheelPhysics>();
      wheels[static_cast<std::size_t>(i)]->spring = 20000;
      wheels[static_cast<std::size_t>(i)]->damper = 3000;
      wheels[static_cast<std::size_t>(i)]->Attach(*body, mount->transform());
    }
  }
  Rigidbody* body = nullptr;
  std::array<std::unique_ptr<WheelPhysics>, 4> wheels;
};

TEST(WheelPhysicsTest, ABodyStandingOnItsWheelsFallsAsleepAndANewCommandWakesIt) {
  struct Case {
    const char* name;
    std::function<void(WheelPhysics&)> command;
    bool wakes;
  };
  const std::vector<Case> cases = {
      {"driven", [](WheelPhysics& w) { w.motorTorque = 200; }, true},
      {"braked", [](WheelPhysics& w) { w.brakeTorque = 50; }, true},
      {"steered", [](WheelPhysics& w) { w.steerAngle = 10; }, true},
      {"the same commands again", [](WheelPhysics& w) { w.motorTorque = 0; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Cart cart(world);
    // At most 300 steps of 0.02 s, 6 simulated seconds; the loop leaves as soon as the body
    // sleeps, and the assertion stops a case that never settles.
    for (int i = 0; i < 300 && !cart.body->IsSleeping(); ++i) world.Step(kStep);
    ASSERT_TRUE(cart.body->IsSleeping());
    EXPECT_EQ(cart.body->Velocity(), Vector3());
    // Asleep, its wheels still stand on the road.
    for (const auto& w : cart.wheels) EXPECT_TRUE(w->IsGrounded());
    const Vector3 at = cart.body->transform().Position();
    c.command(*cart.wheels[0]);
    for (int i = 0; i < 10; ++i) world.Step(kStep);
    // Position counts as well, so a body that woke, moved and slept again within the 10 steps
    // still counts as woken.
    EXPECT_EQ(!cart.body->IsSleeping() || cart.body->transform().Position() != at, c.wakes);
  }
}

}  // namespace
}  // namespace engine
