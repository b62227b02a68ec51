/*
 * Drives the player controller by setting input axes and stepping the scene from the shared
 * CenaAndar fixture, then reads the results on the character and the camera rig. Look input
 * changes the control rotation, the rig turns to that rotation and follows the character, and move
 * input is taken relative to its yaw.
 */
#include "game/character/player_controller.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/character/character_fixture.hpp"

namespace game::NaltoCharacter {
namespace {

TEST(PlayerControllerTest, OneUnitOfLookTurnsTheYawThreeDegreesWhateverTheFrameLength) {
  for (float frame : {0.01f, 0.02f, 0.1f}) {
    SCOPED_TRACE(frame);
    CenaAndar c;
    engine::Input::SetAxis("Mouse X", 1);
    engine::Input::SetAxis("Mouse Y", 1);  // dragging up lowers the pitch
    c.world.Step(frame);
    // One Step with the axis at 1 gives 3 degrees for frames of 0.01, 0.02 and 0.1 s alike, so
    // look input must not be scaled by frame time.
    EXPECT_NEAR(c.character->GetControlRotation().y, 3.0f, 1e-4f);
    EXPECT_NEAR(c.character->GetControlRotation().x, -3.0f, 1e-4f);
  }
}

TEST(PlayerControllerTest, TheRigSnapsToTheStoredControlRotationAndFollowsTheCharacter) {
  CenaAndar c;
  c.Assentar();
  c.character->SetControlRotation({100, 50});  // the pitch clamps to 75 before the rig sees it
  c.Eixos(0, 1);
  c.Passos(5);
  EXPECT_NEAR(engine::Quaternion::Angle(c.rig->Rig->localRotation, engine::Quaternion::Euler(0, 50, 0)), 0, 1e-3f);
  EXPECT_NEAR(engine::Quaternion::Angle(c.rig->Pivot->localRotation, engine::Quaternion::Euler(75, 0, 0)), 0, 1e-3f);
  EXPECT_LT(engine::Vector3::Distance(c.rig->Rig->Position(), c.player->transform().Position()), 1e-4f);
}

TEST(PlayerControllerTest, MovesInTheCameraFrameFlattenedOnTheGround) {
  struct Caso {
    float yaw;
    engine::Vector2 eixos;
    engine::Vector3 direcao;
  };
  // At yaw 90 forward is +x and right is -z, so axes (0, 1) walk along +x and (1, 0) along -z.
  const std::vector<Caso> casos = {
      {0, {0, 1}, {0, 0, 1}},
      {90, {0, 1}, {1, 0, 0}},
      {90, {1, 0}, {0, 0, -1}},
      {0, {1, 1}, engine::Vector3(1, 0, 1).Normalized()},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "yaw " << k.yaw << " axes " << k.eixos);
    CenaAndar c;
    c.Assentar();
    c.character->SetControlRotation({40, k.yaw});  // a pitched camera still walks on the ground
    c.Eixos(k.eixos.x, k.eixos.y);
    c.Passos(30);
    const engine::Vector3 v = c.character->HorizontalVelocity();
    EXPECT_LT(engine::Vector3::Distance(v.Normalized(), k.direcao), 1e-3f) << v;
    // The diagonal case reaches 8 as well, although its axes have a length of about 1.41.
    EXPECT_NEAR(v.Magnitude(), 8.0f, 0.01f);
  }
}

TEST(PlayerControllerTest, WithARotationSpeedTheRigGlidesTowardsTheTarget) {
  CenaAndar c;
  c.rig->RotationSpeed = 5;  // a tenth of the way per 0.02 s frame
  c.character->SetControlRotation({0, 90});
  c.Passos(1);
  const float first = engine::Quaternion::Angle(c.rig->Rig->localRotation, {});
  EXPECT_NEAR(first, 9.0f, 0.05f);
  // With a tenth of the remaining angle covered per frame, 90 x 0.9^101 leaves about 0.002
  // degrees, well within the tolerance.
  c.Passos(100);
  EXPECT_NEAR(engine::Quaternion::Angle(c.rig->Rig->localRotation, engine::Quaternion::Euler(0, 90, 0)), 0, 0.1f);
}

}  // namespace
}  // namespace game::NaltoCharacter
