/*
 * Runs a third-person character with its user control and a physics capsule in a small world, and
 * checks walking, jumping and crouching by how far the player moves. The tests set the control's
 * input fields as a player would, then run fixed steps so that the control, the character and the
 * controller act together. The last test needs no world: it checks the Orbit function's camera
 * pose by plain arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "platform/character/third_person_character.hpp"
#include "platform/character/third_person_user_control.hpp"

namespace platform {
namespace {

using engine::Vector3;

constexpr float kStep = 1.0f / 50.0f;

// A character standing on a floor, and a camera it walks relative to.
class ThirdPersonTest : public ::testing::Test {
 protected:
  ThirdPersonTest() {
    // Centred at -0.5 and 1 thick, so the top of the floor is at y = 0, which the height checks
    // rely on.
    Box("Chao", {0, -0.5f, 0}, {100, 1, 100});
    cameraObject = world.CreateGameObject("PersonCam");
    player = world.CreateGameObject("Player");
    player->transform().SetPosition({0, 0.05f, 0});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->height = 2.0f;
    controller->radius = 0.4f;
    // Half the height, which puts the bottom of the capsule at the player's own origin;
    // Position().y is then the height of the feet.
    controller->center = {0, 1, 0};
    character = player->AddComponent<ThirdPersonCharacter>();
    control = player->AddComponent<ThirdPersonUserControl>();
    control->camera = &cameraObject->transform();
    // The player starts 5 cm above the floor; half a second lets it settle, so tests begin on the
    // ground.
    Run(0.5f);
  }

  engine::GameObject* Box(const char* name, Vector3 at, Vector3 size) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
  }
  void Run(float seconds) {
    // Rounded and not cut off: 0.5 / 0.02 may come out just under 25 in floats and would lose a
    // step.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world.Step(kStep);
  }
  Vector3 Position() const { return player->transform().Position(); }

  engine::World world;
  engine::GameObject* cameraObject = nullptr;
  engine::GameObject* player = nullptr;
  ThirdPersonCharacter* character = nullptr;
  ThirdPersonUserControl* control = nullptr;
};

TEST_F(ThirdPersonTest, WalksRelativeToTheCameraAndTurnsToFaceTheWay) {
  ASSERT_TRUE(character->IsGrounded());
  struct Case {
    const char* name;
    float cameraYaw;
    float h, v;
    Vector3 direction;  // where the character goes
  };
  // In the last row the camera faces -z, so its right is -x and going left leads to +x.
  const std::vector<Case> cases = {
      {"ahead", 0, 0, 1, {0, 0, 1}},
      {"right", 0, 1, 0, {1, 0, 0}},
      {"camera_turned_right", 90, 0, 1, {1, 0, 0}},
      {"camera_turned_back_going_left", 180, -1, 0, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pitched down, as an orbiting camera looks: the walk stays on the ground.
    cameraObject->transform().SetEulerAngles({30, c.cameraYaw, 0});
    control->horizontal = c.h;
    control->vertical = c.v;
    const Vector3 from = Position();
    Run(1.0f);
    const Vector3 went = Position() - from;
    // The run lasts one second, so the distance walked equals the speed in units per second.
    EXPECT_NEAR(went.Magnitude(), character->moveSpeed, 0.1f);
    EXPECT_NEAR(Vector3::Dot(went.Normalized(), c.direction), 1.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(player->transform().Forward(), c.direction), 1.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
  }
  control->horizontal = control->vertical = 0;
  // Taken before any step without input, so even a short slide after letting go would fail.
  const Vector3 stop = Position();
  Run(0.5f);
  EXPECT_NEAR((Position() - stop).Magnitude(), 0.0f, 1e-3f);
}

TEST_F(ThirdPersonTest, JumpsFromTheGroundAndLands) {
  control->jump = true;
  world.Step(kStep);
  // Held for one step only, so that the character does not ask for another jump when it lands.
  control->jump = false;
  EXPECT_FALSE(character->IsGrounded());
  float highest = 0;
  // 100 steps are two seconds, which must cover both the rise and the fall for the landing check
  // below.
  for (int i = 0; i < 100; ++i) {
    world.Step(kStep);
    highest = std::max(highest, Position().y);
  }
  // v² / 2g with the kit's gravity.
  EXPECT_NEAR(highest, character->jumpSpeed * character->jumpSpeed / (2 * character->gravity), 0.1f);
  EXPECT_TRUE(character->IsGrounded());
  EXPECT_NEAR(Position().y, 0.0f, 0.02f);
}

TEST_F(ThirdPersonTest, CrouchesSlowerAndStandsOnlyWhereThereIsRoom) {
  auto* controller = player->GetComponent<engine::CharacterController>();
  control->crouch = true;
  control->vertical = 1;
  const Vector3 from = Position();
  Run(1.0f);
  EXPECT_TRUE(character->IsCrouching());
  EXPECT_FLOAT_EQ(controller->height, 1.0f);
  // Height goes from 2 to 1 and the centre from 1 to 0.5 together, so the bottom stays at 0.5 - 1
  // / 2 = 0 and the feet do not leave the floor.
  EXPECT_FLOAT_EQ(controller->center.y, 0.5f);
  EXPECT_NEAR((Position() - from).Magnitude(), character->moveSpeed * character->crouchSpeedFactor, 0.1f);
  // No jump while crouched.
  control->vertical = 0;
  control->jump = true;
  Run(0.2f);
  EXPECT_TRUE(character->IsGrounded());
  control->jump = false;

  // Under a beam at 1.5 m it stays down; out from under it, it stands.
  const Vector3 here = Position();
  // Centre 1.75 less half of 0.5 puts the underside at 1.5: above the crouched height of 1, below
  // the standing height of 2.
  Box("Viga", here + Vector3{0, 1.75f, 0}, {3, 0.5f, 3});
  control->crouch = false;
  Run(0.2f);
  EXPECT_TRUE(character->IsCrouching());
  control->crouch = true;
  control->vertical = 1;
  // The beam reaches 1.5 from here and the capsule radius is 0.4, so the character must cover more
  // than 1.9 at crouching speed to be clear of it. A lower speed would need a longer run.
  Run(2.0f);
  control->vertical = 0;
  control->crouch = false;
  Run(0.2f);
  EXPECT_FALSE(character->IsCrouching());
  EXPECT_FLOAT_EQ(controller->height, 2.0f);
}

TEST(OrbitTest, StandsAtTheOffsetTurnedAboutUpAndLooksAboveTheTarget) {
  const Vector3 target{10, 0, 5};
  const OrbitPose rest = Orbit(target, 0, {0, 3, 4}, 2);
  EXPECT_NEAR((rest.position - Vector3{10, 3, 9}).Magnitude(), 0, 1e-5f);
  // The aim point is the target raised by the last argument: from (10, 3, 9) towards (10, 2, 5).
  const Vector3 towards = (target + Vector3{0, 2, 0} - rest.position).Normalized();
  EXPECT_NEAR(Vector3::Dot(rest.rotation * Vector3::Forward(), towards), 1, 1e-5f);
  // A drag of 50 pixels at 0.2 degrees a pixel: 10 degrees round.
  const OrbitPose turned = Orbit(target, 10, {0, 3, 4}, 2);
  // Taking away the target and the height of 3 leaves two level vectors, so the signed angle about
  // up is the turn alone.
  const float angle = Vector3::SignedAngle(rest.position - target - Vector3{0, 3, 0}, turned.position - target - Vector3{0, 3, 0},
                                           Vector3::Up());
  EXPECT_NEAR(angle, 10, 1e-3f);
  EXPECT_NEAR(turned.position.y, 3, 1e-5f);
}

}  // namespace
}  // namespace platform
