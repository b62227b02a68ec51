/*
 * Runs SmoothMouseLook on a single object, first checking that it takes over the object's
 * rotation, then that the mouse axes turn it and the pitch stops at 80 degrees either way. A Step
 * of zero length comes first in both tests, so the component starts before any input counts.
 */
#include "game/character/smooth_mouse_look.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game {
namespace {

constexpr float kFrame = 0.1f;

TEST(SmoothMouseLookTest, StartsFromTheObjectsSignedPitchAndYaw) {
  struct Case {
    const char* name;
    float pitch, yaw;
    float rotX, rotY;
  };
  // 350 is ten degrees up: read as -10, inside the limit, not clamped to 80.
  const std::vector<Case> cases = {
      {"level", 0, 30, 0, 30}, {"ten_up", -10, 0, -10, 0}, {"twenty_down", 20, 90, 20, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Olhar");
    go->transform().localRotation = engine::Quaternion::Euler(c.pitch, c.yaw, 0);
    auto* look = go->AddComponent<SmoothMouseLook>();
    world.Step(0);
    EXPECT_NEAR(look->rotX, c.rotX, 1e-3f);
    EXPECT_NEAR(look->rotY, c.rotY, 1e-3f);
    // With the mouse at rest, a real frame must leave the starting pitch alone.
    world.Step(kFrame);
    EXPECT_NEAR(look->rotX, c.rotX, 1e-3f);
  }
}

TEST(SmoothMouseLookTest, TurnsByTheAxesAndHoldsThePitchWithinTheLimit) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Olhar");
  auto* look = go->AddComponent<SmoothMouseLook>();
  world.Step(0);
  engine::Input::SetAxis("Mouse X", 0.5f);
  engine::Input::SetAxis("Mouse Y", 1.0f);
  world.Step(kFrame);
  EXPECT_NEAR(look->rotY, 5.0f, 1e-4f);
  EXPECT_NEAR(look->rotX, -10.0f, 1e-4f);
  const engine::Vector3 angles = go->transform().EulerAngles();
  // Euler angles are read back from 0 to 360, so a pitch of -10 appears as 350.
  EXPECT_NEAR(angles.x, 350.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 5.0f, 1e-3f);
  // Twenty more frames of 10 degrees would reach -210, so the limit is certainly hit.
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  EXPECT_EQ(look->rotX, -80.0f);
  engine::Input::SetAxis("Mouse Y", -1.0f);
  // Going from -80 to 80 takes 16 frames at 10 degrees each; 40 leave plenty to spare.
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  EXPECT_EQ(look->rotX, 80.0f);
}

}  // namespace
}  // namespace game
